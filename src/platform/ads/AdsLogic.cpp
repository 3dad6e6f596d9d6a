/*
 * Serves one ad request at a time through a state machine and answers its caller with success or
 * failure. ShowAds records the request and goes to the video or interstitial state; a video that
 * is not ready gives way to a ready interstitial, or else to a state that waits for either.
 * Accepted requests end in Over, which calls back, reports the result and returns to idle, where
 * the next request can be taken. The request's fields must stay unchanged until that report is
 * made.
 */
#include "platform/ads/AdsLogic.h"

#include "config/tables/ExConfig.h"
#include "engine/core/Log.h"
#include "frame/Config.h"
#include "frame/audio/AudioManager.h"
#include "frame/overlays/UISimpleCommonTips.h"
#include "frame/overlays/pkUIWaittingPanel.h"
#include "net/NetworkHelper.h"
#include "platform/EnumName.h"
#include "platform/ads/AdsManager.h"
#include "platform/analytics/AnalyticsTrackManager.h"
#include "platform/analytics/GameDotting.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

using Analytics = EAnalyticsEvent;
using Attribution = EAttributionDottingType;

/// How long a request for a video waits for any ad to load, and every how many frames it looks.
constexpr float kWaitTimer = 5;
constexpr int kFramesBetweenChecks = 10;

/// In the test mode no ad is shown, and this state decides the outcome.
std::optional<ETestAdsState> TestState() {
    // Without the test mode there is no value, and callers then ask the real ads.
    if (!GetSettings().Flag("ad-test-mode")) return std::nullopt;
    return Config::Instance()->mCurTestRvState;
}

void Report(Attribution attribution, Analytics analytics, EAdsSourceType source) {
    GameDotting::Instance()->SetAttributionDotting(attribution);
    AnalyticsTrackManager::Instance()->TrackADSState(analytics, source);
}

}  // namespace

WINDMARK_COMPONENT(AdsLogic);

void AdsLogic::Awake() {
    using enum EAdsState;
    const auto call = [this](void (AdsLogic::*step)()) { return std::bind_front(step, this); };
    mAni.Add(Idel, {.enter = call(&AdsLogic::EnterIdle), .exit = call(&AdsLogic::LeaveIdle)});
    mAni.Add(RvPlaying, {.enter = call(&AdsLogic::PlayRv)});
    mAni.Add(LoadingRv, {.enter = call(&AdsLogic::BeginWaiting), .update = call(&AdsLogic::WaitForAds)});
    mAni.Add(InterPlaying, {.enter = call(&AdsLogic::AsdPlay)});
    mAni.Add(Over, {.enter = call(&AdsLogic::AdsOver), .exit = call(&AdsLogic::LeaveOver)});
    ChangeState(Idel);
    // Enters idle within Awake instead of leaving it to the first update.
    mAni.Step();
}

void AdsLogic::ShowAds(EAdsSourceType sourceType, EAdsType adsReuestType, Callback showAdsCall) {
    // Refused before any field is written, so the request under way keeps its own data.
    if (mBusy) return Refuse(std::move(showAdsCall));
    const bool hasNetwork = NetworkHelper::checkNetwork();
    // The type is checked only when there is a network; without one, a request of any type ends as
    // NoNet.
    if (hasNetwork && adsReuestType != EAdsType::RV && adsReuestType != EAdsType::Inter) {
        return Refuse(std::move(showAdsCall));
    }

    mBusy = true;
    mAdsSourceType = sourceType;
    mCurRequestAdsType = adsReuestType;
    mShowAdsCall = std::move(showAdsCall);
    mPlayAdsType = EAdsType::None;
    mPlayAdsSucceed = mHasWaited = false;
    GameDotting::Instance()->SetDotting(EGameDottingType::AdsShow, sourceType, adsReuestType);
    if (Config::IsDebug()) {
        Log::Info("Ads<<< 广告请求 >>>  打点类型：AdsShow，来源：{}，请求广告类型：{}，设备信息：{}",
                  EnumName(sourceType), EnumName(adsReuestType), GameDotting::GetSystemInfo());
    }

    if (!hasNetwork) {
        mPlayAdsType = EAdsType::NoNet;
        Finish(false);
    } else if (adsReuestType == EAdsType::RV) {
        ChangeState(EAdsState::RvPlaying);
        Report(Attribution::c_rv_requist, Analytics::c_rv_requist, sourceType);
    } else {
        RequestInterstitial();
    }
}

AdsLogic::EAdsType AdsLogic::TypeFor(int placement) {
    return EAdsType{ExConfig::GetAdsTypeByConfig(placement)};
}

// A player without ads gets success at once with nothing shown. A video request that falls back to
// an interstitial enters InterPlaying directly and does not pass this check.
void AdsLogic::RequestInterstitial() {
    if (Profile().IsNoAds()) {
        mPlayAdsType = EAdsType::NoAds;
        Finish(true);
    } else {
        ChangeState(EAdsState::InterPlaying);
    }
    Report(Attribution::c_interstitial_request, Analytics::c_interstitial_request, mAdsSourceType);
}

// The answer goes through Invoke with no delay instead of being called inside ShowAds, so a caller
// need not expect it before ShowAds returns.
void AdsLogic::Refuse(Callback showAdsCall) {
    if (showAdsCall) Invoke("Refuse", 0, std::bind_front(std::move(showAdsCall), false));
}

void AdsLogic::Finish(bool succeeded) {
    mPlayAdsSucceed = succeeded;
    ChangeState(EAdsState::Over);
}

void AdsLogic::LogState(std::string_view prefix) const {
    if (Config::IsDebug()) Log::Info("{}{}", prefix, EnumName(CurAdsState()));
}

void AdsLogic::EnterIdle() {
    LogState("Ads：进入：当前状态：");
    mBusy = false;
    AudioManager::Instance()->SetAudioBG(Profile().Setting_Music);
}

// Music stays off and the waiting panel up for the whole request. EnterIdle brings back the music
// if the player's setting has it on, and LeaveOver removes the panel.
void AdsLogic::LeaveIdle() {
    AudioManager::Instance()->SetAudioBG(false);
    pkUIWaittingPanel::Instance()->Show(true);
}

void AdsLogic::PlayRv() {
    LogState("Ads：进入Ads当前状态：");
    if (const auto test = TestState()) return PlayTestRv(*test);

    AdsManager& ads = *AdsManager::Instance();
    // An interstitial that is ready now is preferred to waiting for a video. The played type is
    // set only below, so a wait that finds nothing leaves it at None.
    if (!ads.RewardReady()) return ChangeState(ads.InterReady() ? EAdsState::InterPlaying : EAdsState::LoadingRv);
    mPlayAdsType = EAdsType::RV;
    // However the video was left, the player keeps a reward that has been earned.
    ads.RewardShow(WhileAlive([this](bool) { RvCallback(AdsManager::Instance()->IsGetReward()); }));
}

// LoadRvSucceed imitates a video that loads late. The first pass goes to LoadingRv, which sets
// mHasWaited; the check on the tenth frame returns here, and now the reward is given. HaveRv
// succeeds on the first pass.
void AdsLogic::PlayTestRv(ETestAdsState test) {
    if (test == ETestAdsState::HaveRv || (test == ETestAdsState::LoadRvSucceed && mHasWaited)) {
        mPlayAdsType = EAdsType::RV;
        RvCallback(true);
    } else {
        const bool hasInterstitial = test == ETestAdsState::NoRvHaveInter || test == ETestAdsState::HaveInver;
        ChangeState(hasInterstitial ? EAdsState::InterPlaying : EAdsState::LoadingRv);
    }
}

void AdsLogic::RvCallback(bool isSecceed) {
    if (isSecceed && Config::IsDebug()) Log::Info("Ads：Rv 播放完毕");
    Finish(isSecceed);
}

void AdsLogic::BeginWaiting() {
    LogState("Ads：进入：当前状态：");
    mHasWaited = true;
    mCurTimer = 0;
    mCurFrame = 0;
}

void AdsLogic::WaitForAds() {
    // Real time, or a request from a paused game would wait for ever.
    mCurTimer += World::Current().RealDeltaTime();
    // The time limit comes before the regular look, which is made on frames 10, 20, 30 and so on.
    if (mCurTimer >= kWaitTimer) return OverTimer();
    if (++mCurFrame % kFramesBetweenChecks == 0) CheckeAds(false);
}

// A video is preferred when both kinds are ready. In the test mode the test state alone answers,
// and the real ads are not asked. With nothing ready, only a call with `isOverTimer` ends the
// request; otherwise the waiting goes on.
void AdsLogic::CheckeAds(bool isOverTimer) {
    const auto test = TestState();
    if (test ? test == ETestAdsState::LoadRvSucceed : AdsManager::Instance()->RewardReady()) {
        ChangeState(EAdsState::RvPlaying);
    } else if (test ? test == ETestAdsState::NoRvHaveInter : AdsManager::Instance()->InterReady()) {
        ChangeState(EAdsState::InterPlaying);
    } else if (isOverTimer) {
        Finish(false);
    }
}

void AdsLogic::AsdPlay() {
    LogState("Ads：Ads当前状态：");
    // Set before the checks, so a failure here is also reported as an interstitial.
    mPlayAdsType = EAdsType::Inter;
    if (TestState()) return Finish(true);
    if (!AdsManager::Instance()->InterReady()) return Finish(false);
    AdsManager::Instance()->InterShow(WhileAlive([this](bool wasShown) { Finish(wasShown); }));
}

void AdsLogic::AdsOver() {
    // Requested before the callback, so the machine moves on whatever the callback does. The
    // request still counts as busy until idle is entered, so a ShowAds made from the callback is
    // refused and cannot overwrite the fields that Dotting reads below.
    ChangeState(EAdsState::Idel);
    if (Config::IsDebug()) {
        Log::Info("Ads：进入当前状态：Over，广告播放是否成功{}，请求广告类型{}，实际播放广告类型{}", mPlayAdsSucceed,
                  EnumName(mCurRequestAdsType), EnumName(mPlayAdsType));
    }
    // The stored callback is emptied first and so runs once. The guard keeps its exception from
    // skipping the tip and the report.
    if (const Callback call = std::exchange(mShowAdsCall, nullptr)) RunGuarded(this, [&] { call(mPlayAdsSucceed); });
    if (!mPlayAdsSucceed && (mPlayAdsType == EAdsType::NoNet || mPlayAdsType == EAdsType::RV)) {
        UISimpleCommonTips::Show("Common_TIPS_NoNetWork");
    }
    Dotting();
}

void AdsLogic::LeaveOver() {
    pkUIWaittingPanel::Instance()->RetrunSelf();
    if (Config::IsDebug()) Log::Info("ads 关闭 转圈----------");
}

// Reports the result by what was asked for and what was played. A failure is filed under the
// requested kind, and a success under the played one. A video request served by an interstitial
// thus sends inter_imp, c_interstitial_succeed_rv and c_interstitial_succeed. Failures and players
// without ads send no impression, as nothing counts as shown.
void AdsLogic::Dotting() const {
    const EAdsResultType result = mPlayAdsSucceed ? EAdsResultType::Succeed : EAdsResultType::Failed;
    GameDotting::Instance()->SetDotting(EGameDottingType::AdsResult, mAdsSourceType, mCurRequestAdsType, mPlayAdsType,
                                        result);
    if (Config::IsDebug()) {
        Log::Info(
            "Ads<<< 广告结果 >>> "
            "打点类型：AdsResult，来源：{}，请求广告类型：{}，实际播放类型{}，播放是否{}，设备信息：{}",
            EnumName(mAdsSourceType), EnumName(mCurRequestAdsType), EnumName(mPlayAdsType), EnumName(result),
            GameDotting::GetSystemInfo());
    }

    const auto report = [this](Attribution a, Analytics b) { Report(a, b, mAdsSourceType); };
    const bool wantedVideo = mCurRequestAdsType == EAdsType::RV;
    AnalyticsTrackManager& analytics = *AnalyticsTrackManager::Instance();
    if (!mPlayAdsSucceed) {
        wantedVideo ? report(Attribution::c_rv_failed, Analytics::c_rv_failed)
                    : report(Attribution::c_interstitial_failed, Analytics::c_interstitial_failed);
    } else if (mPlayAdsType == EAdsType::NoAds) {
        report(Attribution::c_interstitial_succeed_noads, Analytics::c_interstitial_succeed_noads);
    } else if (mPlayAdsType == EAdsType::RV) {
        analytics.TrackADShow(Analytics::rv_imp, EAnalyticsAdType::rv, mAdsSourceType);
        report(Attribution::c_rv_secceed, Analytics::c_rv_succeed);
    } else {
        analytics.TrackADShow(Analytics::inter_imp, EAnalyticsAdType::inter, mAdsSourceType);
        wantedVideo ? report(Attribution::c_interstitial_succeed_rv, Analytics::c_interstitial_succeed_rv)
                    : report(Attribution::c_interstitial_succeed_normal, Analytics::c_interstitial_succeed_normal);
        // Sent in addition to the event above, so this one counts shown interstitials whatever was
        // requested.
        report(Attribution::c_interstitial_succeed, Analytics::c_interstitial_succeed);
    }
}

}  // namespace wm
