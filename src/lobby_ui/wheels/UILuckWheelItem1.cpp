/*
 * Decides when the free wheel may spin, by the server's clock unless local time is in use. The
 * time fetched on opening passes through the new-day check to the choice of state and cool-down,
 * which drive the mask, icon and button text. A press asks for the time again, after a video where
 * one is due, and that answer records the spin and starts the wheel. The state is worked out
 * afresh when the prize pop-up is made.
 */
#include "lobby_ui/wheels/UILuckWheelItem1.h"

#include "config/tables/ExConfig.h"
#include "engine/ui/Widgets.h"
#include "frame/GameDataCenter.h"
#include "frame/overlays/UISimpleCommonTips.h"
#include "frame/util/TimeTool.h"
#include "net/account/GameServer.h"
#include "platform/ads/AdsLogic.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

constexpr float kAnswerSeconds = 7;
constexpr TimeSpan kOneSecond = TimeSpan::FromSeconds(1);
/// The day's first video may follow the free spin at once.
constexpr int kSpinsBeforeCoolDown = 2;

}  // namespace

WINDMARK_COMPONENT(UILuckWheelItem1);

void UILuckWheelItem1::Describe(Fields& fields) {
    UIWheelBase::Describe(fields);
    fields.Ref("ClickMask", ClickMask).Ref("FreeRvIcon", FreeRvIcon).Ref("BtnPlay", BtnPlay);
}

void UILuckWheelItem1::Init() {
    nowState = State::NoChance;
    span = {};
    UIWheelBase::Init();
    SetBtnShowState(false);
    ClickMask->SetActive(false);
    FreeRvIcon->SetActive(false);
    BtnCostText->SetKey("MINIGAME_BUTTON_SPIN");
    GameDataCenter::Instance()->IsUseLocalTime ? SetSeverTime(Now()) : PosQuest(RequestState::Login);
}

DateTime UILuckWheelItem1::CheckGMState() const {
    return GameDataCenter::Instance()->IsUseLocalTime ? Now() : mSeverTime;
}

void UILuckWheelItem1::PosQuest(RequestState request) {
    HoldWaiting(true);
    // The answer and this timer race: whichever comes first calls EndQuest, which stops the timer
    // and releases the wait.
    Invoke("PosTimeOut", kAnswerSeconds, [this] { PosTimeOut(); });
    const auto answered = [this, request](const std::string& text) {
        const std::optional<DateTime> time = SaveManager::GetTime(text);
        // An answer without a readable time is handled like no answer, so no spin is recorded or
        // granted.
        if (!time) return PosTimeOut();
        EndQuest();
        request == RequestState::Login ? SetSeverTime(*time) : SetPlayToSevers(*time);
    };
    GameServer::Instance()->PosSeverTime(WhileOpen(answered), WhileOpen([this] { PosTimeOut(); }));
}

void UILuckWheelItem1::EndQuest() {
    CancelInvoke("PosTimeOut");
    ReleaseWaiting();
}

void UILuckWheelItem1::PosTimeOut() {
    EndQuest();
    UISimpleCommonTips::Show("Common_TIPS_NoNetWork", WhileOpen([this] { SetBtnShowState(true); }));
}

void UILuckWheelItem1::SetSeverTime(DateTime time) {
    mSeverTime = time;
    // The day check comes first because it clears the spin count that CheckNowState reads; the
    // other way round, yesterday's count would hide today's free spin.
    CheckNewDays();
    CheckNowState();
}

void UILuckWheelItem1::CheckNewDays() {
    if (Profile().GetWheelOpenDate() == CheckGMState().Date()) return;
    Profile().SaveWheelOpenDate(CheckGMState());
    Profile().FreeWheelRvWatchCountClear();
    if (auto* window = GetObject().GetInParents<UILuckWheelPanel>()) window->CheckLuckWheelRedDot();
}

void UILuckWheelItem1::CheckNowState() {
    const int spins = Profile().GetFreeWheelRvWatchCount();
    nowState = spins == 0 ? State::Free : Profile().GetHaveFreeWheel() ? State::RV : State::NoChance;
    span = {};
    if (nowState == State::RV && spins >= kSpinsBeforeCoolDown && !GameDataCenter::Instance()->IsGMWheelPlay) {
        const TimeSpan coolDown = TimeSpan::FromMinutes(ExConfig::mData().freeTurnPlateCd);
        // With a freeTurnPlateCd of 10, a last turn that ended at 12:00 and a clock at 12:04, 6
        // minutes are left. A result of zero or less counts as no cool-down.
        span = Profile().GetFreeWheelTimeCount() + coolDown - CheckGMState();
    }
    CancelInvoke("ShowTimeCount");
    if (IsCoolingDown()) InvokeRepeating("ShowTimeCount", 1, 1, [this] { ShowTimeCount(); });
    CheckHasFreeChance();
}

void UILuckWheelItem1::ShowTimeCount() {
    // Counts down without asking for the time again; once span reaches zero the timer stops and
    // the redraw below lifts the mask.
    span = span - kOneSecond;
    if (!IsCoolingDown()) CancelInvoke("ShowTimeCount");
    CheckHasFreeChance();
}

void UILuckWheelItem1::CheckHasFreeChance() {
    const bool isBlocked = nowState == State::NoChance || IsCoolingDown();
    ClickMask->SetActive(isBlocked && !GameDataCenter::Instance()->IsGMWheelPlay);
    FreeRvIcon->SetActive(nowState == State::RV && !isBlocked);
    if (IsCoolingDown()) return BtnCostText->SetText(TimeTool::GetTimeString(span.TotalSeconds()));
    BtnCostText->SetKey(isBlocked ? "VIP_CONME_BACK_TOMMORROW" : "MINIGAME_FREE_BUTTON_FREE");
}

void UILuckWheelItem1::PayAndPlay() {
    if (GameDataCenter::Instance()->IsGMWheelPlay) {
        // A cheat's spin renews the cool-down stamp but leaves the spin count alone, so a free
        // spin stays free.
        Profile().SaveFreeWheelTimeCount(CheckGMState());
        return WheelStartToPlay(SpinKind::Cheat);
    }
    if (IsCoolingDown() || nowState == State::NoChance) return;
    if (nowState == State::Free) return PosQuest(RequestState::Play);

    const AdsLogic::EAdsType kind = AdsLogic::TypeFor(ExConfig::mData().adLuckyWheel);
    AdsLogic::Instance()->ShowAds(EAdsSourceType::FreeLuckyWheel_RV, kind, WhileOpen([this](bool watched) {
                                      if (watched) PosQuest(RequestState::Play);
                                  }));
}

void UILuckWheelItem1::SetPlayToSevers(DateTime time) {
    // The cool-down counts from the end of the turn.
    mSeverTime = time + TimeSpan::FromSeconds(WheelRunningTime);
    // Spans the stamp, the count and the prize that WheelStartToPlay grants, so that they belong
    // to one transaction.
    const Prefs::Transaction paidAndGranted(GetPrefs());
    Profile().SaveFreeWheelTimeCount(CheckGMState());
    Profile().SetFreeWheelRvWatchCount();
    // nowState still tells how this spin was earned, since it is not worked out again until
    // CreatInComePanel.
    WheelStartToPlay(nowState == State::Free ? SpinKind::Free : SpinKind::Video);
}

void UILuckWheelItem1::CreatInComePanel() {
    UIWheelBase::CreatInComePanel();
    CheckNowState();
}

void UILuckWheelItem1::SetBtnShowState(bool IsGray) {
    BtnPlay->SetGrey(IsGray);
}

}  // namespace wm
