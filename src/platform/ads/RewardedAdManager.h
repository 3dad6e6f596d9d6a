#pragma once

#include "engine/scene/Singleton.h"
#include "platform/ads/AdFormatManager.h"

namespace wm {

/// Keeps a rewarded video loaded, and shows it.
class RewardedAdManager : public Singleton<RewardedAdManager, AdFormatManager> {
public:
    void LoadRewardedAd();
    bool IsReady() const;
    void ShowRewarded(AdCloseCall rewardCall);
    /// Ends the show with this outcome.
    void DoRewardCall(bool outcome);
    /// 1 once the video on the screen has earned its reward, else 0.
    int getRewardResult() const { return mRewarded; }

private:
    void Start() override;
    void OnLoaded();
    void OnLoadFailed(const std::string& unit, const std::string& error);
    void OnShown();
    void OnFailedToPlay();
    void OnRewarded();
    void OnClosed();

    bool mRewarded = false;
};

}  // namespace wm
