#pragma once

#include "engine/scene/Singleton.h"

namespace wm {

/// The banner format has its place among the managers, but the game shows no banners.
class BannerAdManager : public Singleton<BannerAdManager> {
public:
    void InitializeBannerAds() {}
    void ShowBanner() {}
    void HideBanner() {}
};

}  // namespace wm
