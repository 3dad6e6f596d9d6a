#pragma once

#include "engine/scene/Singleton.h"
#include "platform/ads/AdFormatManager.h"

namespace wm {

/// Starts the advertising service and routes each call to the manager of its format. Those exist once the service has
/// started; until then nothing is ready.
class AdNetworkManager : public Singleton<AdNetworkManager> {
public:
    void LoadInterstitial();
    bool IsInterReady() const;
    void ShowInterstitial(AdCloseCall closeCall);

    void LoadRewarded();
    bool IsRewardReady() const;
    void ShowRewarded(AdCloseCall closeCall);
    int GetRewardResult() const;

    void LoadBanner();
    void ShowBanner();

    // For developers: each logs what it finds.
    void InterReady() const;
    void RewardReady() const;
    void RewardResult() const;
    void TestShowInterstitial();
    void TestShowRewarded();
    void TestForceInter();

private:
    void Start() override;
};

}  // namespace wm
