/*
 * Runs a match against the clock, with both archers shooting independently. Gameing readies them
 * and starts a countdown that ticks once a second, while each hit adds to the shooter's record and
 * leads on to the next arrow. When the time is up the archers are stopped, but the match ends only
 * after the last arrow has landed. GameSettlement then stores the player's result and hands both
 * records to the panel.
 */
#include "battle/versus/ModelPvpLimitOffLine.h"

#include "battle/archer/PlayerAuthority.h"
#include "battle/cameras/ArrowCameraLogic.h"
#include "battle/cameras/BattleCameraRoot.h"
#include "battle/shot/HitTargetInfo.h"
#include "battle/versus/AIModle.h"
#include "progress/SaveManager.h"
#include "progress/daily/TasksManager.h"

namespace wm {
namespace {

constexpr std::string_view kTimer = "ChangeTimer";

// The unchecked cast holds because MakeRecord creates a PB_LimitData for this match.
PB_LimitData& RecordOf(const PlayerBase& player) {
    return static_cast<PB_LimitData&>(*player.PlayerBattleData());
}

}  // namespace

WINDMARK_COMPONENT(ModelPvpLimitOffLine);

std::unique_ptr<AIModleBase> ModelPvpLimitOffLine::MakeShotModel() const {
    return std::make_unique<AIModleLimit>();
}

void ModelPvpLimitOffLine::InitBattleData() {
    VersusModel::InitBattleData();
    BattleCamera().InitPos();
}

void ModelPvpLimitOffLine::Gameing() {
    ChangeWind(PveStageData().WindLevel);
    BattleCamera().MovePvpLimitCamera(SideOf(PlayerType::Authority));
    ReadyArchers();
    InvokeRepeating(kTimer, 0, 1, [this] { ChangeTimer(); });
}

void ModelPvpLimitOffLine::ChangeTimer() {
    // Counts down before telling the panel: a 60 second match reports 59 first and 0 last.
    Notify(mCountDownUI, --mLimitTimer);
    if (mLimitTimer <= 0) TimerOver();
}

void ModelPvpLimitOffLine::TimerOver() {
    // Stops the ticks first, so the count does not run below zero while a last arrow is still
    // flying.
    CancelInvoke(kTimer);
    StopArchers();
    CheckLastArrow();
}

void ModelPvpLimitOffLine::CheckLastArrow() {
    if (mLimitTimer <= 0 && !IsAnyArrowFlying()) RequestEnd(EGameStateType::GameOver);
}

void ModelPvpLimitOffLine::ShootHit(PlayerBase& player, const HitTargetInfo& hitInfo) {
    VersusModel::ShootHit(player, hitInfo);
    // A hit after the settlement no longer changes the record.
    if (IsSettled()) return;
    PB_LimitData& record = RecordOf(player);
    record.mCurRing = hitInfo.mRingCount;
    record.mCurRingTotal += hitInfo.mRingCount;
    // Counts scoring arrows only; a miss leaves the sum as it is.
    if (hitInfo.mRingCount > 0) ++record.mArrowSum;
    Notify(mHitRingUI, player.PlayerBattleData());

    // Comes before the IsCanDraw test, so that an arrow landing after time can still end the
    // match.
    CheckLastArrow();
    // The computer is readied at once, while the local archer's hit goes to the arrow camera.
    if (!IsCanDraw) return;
    &player == CurAuthority() ? ArrowCamera().HitTarget() : player.ReadyShoot();
}

void ModelPvpLimitOffLine::ArrowFlyFinish(PlayerBase& player) {
    if (IsCanDraw) player.ReadyShoot();
}

void ModelPvpLimitOffLine::GameSettlement() {
    const std::vector records{RecordOf(*CurAuthority()), RecordOf(*GetPlayerByID(kComputerPlayerID))};
    const PB_LimitData& own = records.front();
    // The statistics give a tie to the player, unless nobody scored.
    const bool isWin = own.mCurRingTotal > 0 && own.mCurRingTotal >= records.back().mCurRingTotal;
    // Lives until the method returns, so the statistics, the task and the panel's callback all
    // fall within it.
    const Prefs::Transaction settled(GetPrefs());
    Profile().mPlayerPvpLimitStorage.SetPvpLimitStorage(CurrentField().stageID, own.mCurRingTotal, own.mArrowSum,
                                                        isWin);
    TasksManager::Instance().AlterTasks(TaskKind::RushMatch);
    Notify(mMatchSettlementUI, records);
}

void ModelPvpLimitOffLine::ForgetPanel() {
    VersusModel::ForgetPanel();
    mCountDownUI = nullptr;
    mMatchSettlementUI = nullptr;
}

}  // namespace wm
