#pragma once

#include "platform/ads/AdNetworkManager.h"

namespace wm {

/// The ad formats as AdsLogic sees them. A show does nothing unless its ad is ready, and a request nothing if it is.
class AdsManager : public Singleton<AdsManager> {
public:
    bool InterReady() const { return mNetwork->IsInterReady(); }
    void InterShow(AdCloseCall closeCall);
    void InterRequest();

    bool RewardReady() const { return mNetwork->IsRewardReady(); }
    void RewardShow(AdCloseCall closeCall);
    void RewardRequest();
    /// 1 once the video on the screen has earned its reward, else 0.
    int RewardResult() const { return mNetwork->GetRewardResult(); }
    bool IsGetReward() const { return RewardResult() == 1; }

    void BannerRequest() { mNetwork->LoadBanner(); }
    void BannerShow() { mNetwork->ShowBanner(); }

    // The same operations under their longer names.
    bool IsInterLoaded() const { return InterReady(); }
    void LoadInterstitialAd() { InterRequest(); }
    bool ShowInterstitialAd(AdCloseCall closeCall) {
        InterShow(std::move(closeCall));
        return true;
    }
    bool IsRewardVideoLoaded() const { return RewardReady(); }
    void LoadRewardVideo() { RewardRequest(); }
    void ShowRewardVideo(AdCloseCall closeCall) { RewardShow(std::move(closeCall)); }
    void SwitchBanner() { BannerRequest(); }

private:
    void Awake() override { mNetwork = GetObject().Add<AdNetworkManager>(); }

    Handle<AdNetworkManager> mNetwork;
};

}  // namespace wm
