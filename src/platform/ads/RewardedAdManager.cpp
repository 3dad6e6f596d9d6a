/*
 * Turns the events of a rewarded video into a yes or no for the caller. Start subscribes to them
 * and requests the first video. ShowRewarded stores the callback and clears mRewarded, the
 * Rewarded event sets it, and the Closed event answers with it, so the reward must arrive before
 * the close. Closing and failing to play both request the next video before they answer.
 */
#include "platform/ads/RewardedAdManager.h"

#include "engine/core/Log.h"
#include "platform/ads/AdUnitIdConfig.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

using enum EAttributionDottingType;
using AdUnitIdConfig::rewardedAdUnitId;
constexpr AdFormat kFormat = AdFormat::RewardedVideo;

}  // namespace

void RewardedAdManager::Start() {
    AdNetwork::Events& on = Network().On(kFormat);
    on.Loaded.Subscribe(this, [this](auto&) { OnLoaded(); });
    on.LoadFailed.Subscribe(this, [this](auto& unit, auto& error) { OnLoadFailed(unit, error); });
    on.Shown.Subscribe(this, [this](auto&) { OnShown(); });
    on.ShowFailed.Subscribe(this, [this](auto&, auto&) { OnFailedToPlay(); });
    on.Rewarded.Subscribe(this, [this](auto&) { OnRewarded(); });
    on.Closed.Subscribe(this, [this](auto&) { OnClosed(); });
    on.Clicked.Subscribe(this, [](auto&) { Report(rewardvideoclicked); });

    Log::Info("初始化RV");
    LoadRewardedAd();
}

void RewardedAdManager::LoadRewardedAd() {
    Network().Request(kFormat, rewardedAdUnitId());
    Report(rewardvideoload);
    Report(EAnalyticsEvent::ad_video_loadrequest);
}

bool RewardedAdManager::IsReady() const {
    return Network().IsReady(kFormat, rewardedAdUnitId());
}

void RewardedAdManager::ShowRewarded(AdCloseCall rewardCall) {
    mCloseCall = std::move(rewardCall);
    // Cleared even when no video is ready, so that an earlier video's reward can't be read as this
    // one's.
    mRewarded = false;
    if (!IsReady()) return Log::Info("RewardedAd Not Ready");
    Network().Show(kFormat, rewardedAdUnitId());
}

void RewardedAdManager::DoRewardCall(bool outcome) {
    if (!Answer(outcome)) Log::Info("No video's callback is pending");
}

void RewardedAdManager::OnLoaded() {
    Report(rewardvideoloaded);
    Report(EAnalyticsEvent::ad_video_loaded);
    // A load that succeeds ends the run of failures, so the next failure counts from zero.
    mRetryTimes = 0;
}

void RewardedAdManager::OnLoadFailed(const std::string& unit, const std::string& error) {
    Report(EAnalyticsEvent::ad_video_loadfailed);
    Log::Info("RV:加载失败, adUnitId:{}errorCode:{}", unit, error);
    Report(rewardvideoloadfailed);
    if (RetryLater([this] { LoadRewardedAd(); })) mRewarded = false;
}

void RewardedAdManager::OnShown() {
    Player().AddRVCount();
    Report(rewardvideodisplayed);
    mRewarded = false;
}

void RewardedAdManager::OnFailedToPlay() {
    Log::Info("结果：RewardedAdFailedToDisplayEvent");
    LoadRewardedAd();
    mRewarded = false;
    Answer(false);
}

void RewardedAdManager::OnRewarded() {
    Report(rewardvideoreceivedreward);
    mRewarded = true;
}

void RewardedAdManager::OnClosed() {
    Report(rewardvideoclosed);
    LoadRewardedAd();
    // A video closed early has had no Rewarded event since OnShown cleared the flag, so the answer
    // is false; one watched up to its reward answers true.
    Answer(mRewarded);
}

}  // namespace wm
