/*
 * Runs what the fight display needs in either versus mode. A derived display calls Initinfo with
 * its model, which settles the sides, resets the contestants and listens for wind; SideOf then
 * leads each score to its label. At the end come EndPlay, CreatFinish and OpenResult, which shows
 * the result directly or behind an ad.
 */
#include "battle_ui/versus/fight/UIPVPFightBase.h"

#include "battle_ui/Services.h"
#include "battle_ui/fight/ImgWind.h"
#include "battle_ui/fight/UIPVEBase.h"
#include "battle_ui/fight/UIPausePanel.h"
#include "battle_ui/fight/UIScoreNew.h"
#include "config/tables/ConstConfig.h"
#include "engine/core/Log.h"
#include "engine/ui/Widgets.h"
#include "frame/GameDataCenter.h"
#include "frame/panels/EventTriggerListener.h"
#include "frame/panels/NewUIManager.h"
#include "progress/SaveManager.h"

namespace wm {

void UIPVPFightBase::Describe(Fields& fields) {
    auto& [left, right] = mSides;
    fields.Ref("LeftHead", left.head).Ref("LeftName", left.name).Ref("LeftGrad", left.grad);
    fields.Ref("RightHead", right.head).Ref("RightName", right.name).Ref("RightGrad", right.grad);
    fields.Ref("LeftState", left.state).Ref("RightState", right.state);
    fields.Ref("LeftMark", left.mark).Ref("RightMark", right.mark);
    fields.Ref("BtnReturnMenu", mPauseButton).Ref("CannelShoot", CannelShoot);
    fields.Action("Pause", [] { UIPausePanel::Open(); });
}

void UIPVPFightBase::Awake() {
    // No click is needed: moving the pointer into the area is enough to cancel a draw.
    EventTriggerListener::Get(*CannelShoot).onEnter = [](Object&) { BtnSC_OnEnter(); };
}

void UIPVPFightBase::BtnSC_OnEnter() {
    Log::Info("现在可以取消射击");
    CancelDraw();
}

void UIPVPFightBase::Initinfo(VersusModel& model) {
    // Must precede ChangeInfo, which finds its widgets through SideOf. With the player on the
    // right this is false, and SideOf gives him 1 and the computer 0.
    mIsPlayerLeft = model.SideOf(PlayerType::Authority) == BrithType::Left;
    ChangeInfo();
    for (const auto& control : {mPauseButton, CannelShoot}) control->SetActive(true);
    model.RegisterChangeWindUI(WhileOpen([this](const WindInfo& info) { CreatImgWind(info); }));

    // Left over from a stage, the mark would lose this match whatever its score.
    Profile().IsLeaveInTheGame = false;
    GameDataCenter::Instance()->DotPVPStartTime = Now();
    AnalyticsTrackManager::Instance()->TrackBattle(EAnalyticsEvent::start_battle, Match::StageType(),
                                                   CurrentField().stageID, EBattleResult::draw, 0, true, 0);
}

void UIPVPFightBase::ChangeInfo() {
    for (const int id : {kLocalPlayerID, kComputerPlayerID}) {
        const Side& side = mSides[SideOf(id)];
        Match::ShowContestant(id == kLocalPlayerID, *side.head, *side.name);
        side.mark->SetActive(id == kLocalPlayerID);
        side.state->SetActive(id != kLocalPlayerID);
        ShowScore(id, 0);
    }
}

void UIPVPFightBase::ShowScore(int playerID, int score) {
    mSides[SideOf(playerID)].grad->SetNumber(score);
}

void UIPVPFightBase::CreatImgWind(const WindInfo& info) {
    if (info.mWindForce != 0) ImgWind::Show(GetObject(), info);
}

void UIPVPFightBase::CreatShootScore(int Score) {
    UIScoreNew::Show(GetObject(), Score);
}

void UIPVPFightBase::EndPlay() {
    for (const auto& control : {mPauseButton, CannelShoot}) control->SetActive(false);
    // Null when no wind image is up, as a force of 0 shows none.
    if (ImgWind* wind = GetObject().GetInChildren<ImgWind>()) wind->Returnself();
}

void UIPVPFightBase::CreatFinish() {
    BattleServices::ShowFinish(GetObject());
}

void UIPVPFightBase::OpenResult(std::string_view uiName, EAdsSourceType adSource, int adPlacement, Delivery call) {
    // The flag is ignored, so the result opens however the ad went. uiName stays a view and must
    // outlive the ad, as a literal does.
    const auto open = WhileOpen([uiName, call = std::move(call)](bool) {
        NewUIManager::Instance()->AddUI(uiName, UIMatchType::Width, UiType::Full, call);
    });
    // Read before this game is counted: with a limit of 3, counts 0 to 2 skip the ad and 3 brings
    // the first.
    const bool isFreeOfAds = Profile().GetPlayerPlayStateCount() < ConstConfig::mData().freeInterStageSum;
    Profile().SetPlayerPlayStateCount();
    if (isFreeOfAds) return open(false);
    BattleServices::ShowAd(adSource, adPlacement, open);
}

}  // namespace wm
