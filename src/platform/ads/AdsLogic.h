#pragma once

#include "engine/core/StateMachine.h"
#include "engine/scene/Singleton.h"
#include "platform/ads/EAdsSourceType.h"

namespace wm {

enum class ETestAdsState;
enum class EAdsResultType { Failed, Succeed };

/// The one way to ask for an ad. It decides what is shown, and meanwhile keeps the music silent and input blocked.
class AdsLogic : public Singleton<AdsLogic> {
public:
    enum class EAdsState { Idel, RvPlaying, LoadingRv, Over, InterPlaying };
    /// A request is for `RV` (a rewarded video) or `Inter` (an interstitial); the others say why neither was played.
    enum class EAdsType { None, RV, Inter, NoAds, NoNet };
    using Callback = std::function<void(bool)>;

    /// Calls back exactly once, on a later frame: true when the ad was watched, or skipped for a no-ads holder.
    /// A request made while another is under way is answered false. Wrap the callback in `WhileAlive`.
    void ShowAds(EAdsSourceType sourceType, EAdsType adsReuestType, Callback showAdsCall);
    /// The kind of ad that a placement's field of `ExConfig` asks for.
    static EAdsType TypeFor(int placement);

    EAdsState CurAdsState() const { return mAni.Current().value_or(EAdsState::Idel); }
    EAdsSourceType CurSourceType() const { return mAdsSourceType; }
    EAdsType CurRequestAdsType() const { return mCurRequestAdsType; }
    EAdsType CurPlayAdsType() const { return mPlayAdsType; }

private:
    void Awake() override;
    void Update() override { mAni.Step(); }
    void ChangeState(EAdsState state) { mAni.Request(state); }
    void RequestInterstitial();
    void Refuse(Callback showAdsCall);
    void Finish(bool succeeded);
    void LogState(std::string_view prefix) const;

    void EnterIdle();
    void LeaveIdle();
    void PlayRv();
    void PlayTestRv(ETestAdsState test);
    void RvCallback(bool isSecceed);
    void BeginWaiting();
    void WaitForAds();
    void CheckeAds(bool isOverTimer);
    void OverTimer() { CheckeAds(true); }
    void AsdPlay();
    void AdsOver();
    void LeaveOver();
    void Dotting() const;

    StateMachine<EAdsState> mAni;
    bool mBusy = false;
    EAdsSourceType mAdsSourceType = EAdsSourceType::Non;
    EAdsType mCurRequestAdsType = EAdsType::None;
    EAdsType mPlayAdsType = EAdsType::None;
    bool mPlayAdsSucceed = false;
    Callback mShowAdsCall;

    // The wait for an ad to load.
    bool mHasWaited = false;
    float mCurTimer = 0;
    int mCurFrame = 0;
};

}  // namespace wm
