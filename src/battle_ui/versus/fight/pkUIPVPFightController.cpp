/*
 * Runs the display during a rush and passes its totals on to the result panel. Init ties it to the
 * running model, whose callbacks then drive it: ticks redraw the clock, and shot records update
 * the totals. The settlement callback ends play, and after a pause RemoveSelf opens the result
 * with both final scores.
 */
#include "battle_ui/versus/fight/pkUIPVPFightController.h"

#include "battle/BattleManager.h"
#include "battle/versus/ModelPvpLimitOffLine.h"
#include "battle_ui/versus/result/UIPVPResultPanel.h"
#include "config/tables/ExConfig.h"
#include "engine/ui/Widgets.h"

namespace wm {
namespace {

constexpr float kFinishSeconds = 1.9f;

}  // namespace

WINDMARK_COMPONENT(pkUIPVPFightController);

void pkUIPVPFightController::Describe(Fields& fields) {
    UIPVPFightBase::Describe(fields);
    fields.Ref("CountDown", CountDown).Ref("CountImage", CountImage);
}

void pkUIPVPFightController::Init() {
    auto* model = dynamic_cast<ModelPvpLimitOffLine*>(BattleManager::RunningModel());
    if (!model) return;
    Initinfo(*model);
    // Draws the clock full, timer / timer = 1, without waiting for a count from the model.
    ShowCountDown(CurrentField().timer);
    model->RegisterCountDownUI(WhileOpen([this](int seconds) { ShowCountDown(seconds); }));
    model->RegisterHitRingUI(WhileOpen([this](const BattleRecord& data) { ChangeMatchData(*data); }));
    model->RegisterGameSettlementUI(WhileOpen([this](const std::vector<PB_LimitData>& records) { GameOver(records); }));
}

void pkUIPVPFightController::ShowCountDown(int Count) {
    if (Count < 0) return;
    CountDown->SetNumber(Count);
    // With a timer of 60, a Count of 45 fills 0.75 of the image.
    CountImage->SetFillAmount(static_cast<float>(Count) / static_cast<float>(CurrentField().timer));
}

void pkUIPVPFightController::ChangeMatchData(const PlayerBattleDataBase& data) {
    ShowScore(data.PlayerID(), data.mCurRingTotal);
    if (data.PlayerID() == kLocalPlayerID) CreatShootScore(data.mCurRing);
}

void pkUIPVPFightController::GameOver(const std::vector<PB_LimitData>& records) {
    EndPlay();
    CreatFinish();
    // The first record gives the player's total and the last the rival's. Both are copied as
    // numbers, since the delayed call must not rely on the reference.
    const int playerGrads = records.front().mCurRingTotal, aIGrads = records.back().mCurRingTotal;
    Invoke("RemoveSelf", kFinishSeconds, [=, this] { RemoveSelf(playerGrads, aIGrads); });
}

void pkUIPVPFightController::RemoveSelf(int playerGrads, int aIGrads) {
    const Sprite* enemyState = mSides[SideOf(kComputerPlayerID)].state->GetSprite();
    OpenResult("pkUIPVPResultPanel", EAdsSourceType::PVP_Rush, ExConfig::mData().adPvpRushEnd,
               [=](UIPVPResultPanel& result) {
                   result.ChangeScoreText(playerGrads, aIGrads);
                   result.SetPlayerInfo(enemyState);
               });
}

}  // namespace wm
