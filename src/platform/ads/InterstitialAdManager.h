#pragma once

#include "engine/scene/Singleton.h"
#include "platform/ads/AdFormatManager.h"

namespace wm {

/// Keeps an interstitial loaded, and shows it. The pre-stage reward may have an ad unit of its own.
class InterstitialAdManager : public Singleton<InterstitialAdManager, AdFormatManager> {
public:
    void LoadInterstitial();
    bool IsReady() const;
    void ShowInterstitial(AdCloseCall interCall);
    /// Ends the show as if the ad had been closed.
    void DoInterCall();
    void ShowForce();

private:
    void Start() override;
    void Request(const std::string& unit);
    void OnLoaded(const std::string& unit);
    void OnLoadFailed(const std::string& unit, const std::string& error);
    void OnShown(const std::string& unit);
    void OnDismissed(const std::string& unit);
    void InterstitialFailedToDisplayEvent(const std::string& unit, const std::string& error);
};

}  // namespace wm
