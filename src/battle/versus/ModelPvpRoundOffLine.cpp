/*
 * Runs a match in turns on a state machine. BeginTurn picks the shooter from the number of
 * finished turns, and a turn ends with a hit or a timeout. EndTurn then chooses between settling
 * the round and moving the camera to the next shooter, and the camera's callback requests Shoot. A
 * settled round leads to another round, to the tie-break or to the end of the match. NextArrow has
 * to run before EndTurn, which judges by the new count.
 */
#include "battle/versus/ModelPvpRoundOffLine.h"

#include "battle/BattleManager.h"
#include "battle/BattleTargetManager.h"
#include "battle/archer/PlayerAuthority.h"
#include "battle/cameras/ArrowCameraLogic.h"
#include "battle/cameras/BattleCameraRoot.h"
#include "battle/shot/HitTargetInfo.h"
#include "battle/versus/AIModle.h"
#include "battle/versus/Verdict.h"
#include "engine/core/Log.h"
#include "progress/SaveManager.h"
#include "progress/daily/TasksManager.h"

namespace wm {
namespace {

constexpr std::uint8_t kArrowsPerRound = 2;
constexpr float kSettlementSeconds = 1;
/// Time for the panel to announce the tie-break.
constexpr float kTieBreakSeconds = 4;

// The unchecked cast holds because MakeRecord creates a PB_RoundData for this match.
PB_RoundData& RecordOf(const PlayerBase& player) {
    return static_cast<PB_RoundData&>(*player.PlayerBattleData());
}

RoundGameSettlement SummaryOf(const PlayerBase& player) {
    const PB_RoundData& record = RecordOf(player);
    // Filled by position, so the order here has to follow RoundGameSettlement.
    return {record.mPlayerID,        record.mTrophy,   record.mRingSum, record.mArrowCoumt,
            record.mValidArrowCount, record.mFianlDis, record.mRounds};
}

}  // namespace

WINDMARK_COMPONENT(ModelPvpRoundOffLine);

ModelPvpRoundOffLine::ModelPvpRoundOffLine() : VersusModel("pkUIPVPRoundFightPanel") {
    AddRoundStates(mFsm, *this);
}

void ModelPvpRoundOffLine::Prepare() {
    mFsm.Reset();
    // Set directly, since ChangeFsmState would also place a request in the machine just reset.
    mCurFsmState = EPvpRoundState::Wait;
    mCurRoundCount = mCurArrowCount = 0;
    mCurShootPlayer = nullptr;
}

std::unique_ptr<AIModleBase> ModelPvpRoundOffLine::MakeShotModel() const {
    return std::make_unique<AIModleRound>();
}

PlayerType ModelPvpRoundOffLine::CurPriorType() const {
    return SideOf(PlayerType::Authority) == BrithType::Left ? PlayerType::Authority : PlayerType::AI;
}

void ModelPvpRoundOffLine::InitBattleData() {
    VersusModel::InitBattleData();
    // The camera reports here when its move is done, and that lets the new shooter begin.
    BattleCamera().InitCallback(WhileAlive([this] { ChangeAniFinish(); }));
}

void ModelPvpRoundOffLine::Gameing() {
    ChangeFsmState(EPvpRoundState::Wait);
    Notify(mPanel.mSyncRoundCount, 0);
    IsCanDraw = true;
}

void ModelPvpRoundOffLine::Update() {
    if (IsInPlay()) mFsm.Step();
}

void ModelPvpRoundOffLine::ChangeFsmState(EPvpRoundState state) {
    // Recorded at once, so CurFsmState gives the state requested last.
    mCurFsmState = state;
    mFsm.Request(state);
    if (state == EPvpRoundState::GameOver) RequestEnd(EGameStateType::GameOver);
}

void ModelPvpRoundOffLine::BeginTurn() {
    // Even counts belong to the archer who shoots first. A round has four turns, so the same
    // archer opens every round.
    const bool isPriorsTurn = mCurArrowCount % 2 == 0;
    // With a count of 3 and the computer first, both sides of the comparison are false, so it is
    // the local archer's turn.
    const bool isLocalTurn = isPriorsTurn == (CurPriorType() == PlayerType::Authority);
    mCurShootPlayer = GetPlayerByID(isLocalTurn ? kLocalPlayerID : kComputerPlayerID);
    BattleCamera().MoveCamera(CurPriorType(), mCurShootPlayer->CurPlayerType());

    PB_RoundData& record = RecordOf(*mCurShootPlayer);
    // NextRound puts mCurArrow back to 0, so the panel hears 1 for an archer's first arrow of a
    // round and 2 for the second.
    Notify(mPanel.mSyncChangeShoot, RoundChangeShoot{record.mPlayerID, ++record.mCurArrow, kArrowsPerRound});
    BattleManager::Instance()->TargetManager().SetStopTag(record.mPlayerID);
}

void ModelPvpRoundOffLine::SyncTimeCountDown(int secondsLeft) {
    Notify(mPanel.mSyncCountDown, secondsLeft);
    if (secondsLeft > 0) return;
    mCurShootPlayer->OverTimeShoot();
    // Adds a zero only if the round has no entry yet; rings from the first arrow are kept.
    RecordOf(*mCurShootPlayer).mRounds.try_emplace(mCurRoundCount, 0);
    Log::Info("超时…………………………………………………………");
    // A timed-out turn has no flight to wait for, so it is counted and ended here in one go.
    NextArrow();
    EndTurn();
}

void ModelPvpRoundOffLine::ShootHit(PlayerBase& player, const HitTargetInfo& hitInfo) {
    VersusModel::ShootHit(player, hitInfo);
    if (IsSettled()) return;
    ArrowCamera().HitTarget();
    // Only counts the turn. It ends later, in ArrowFlyFinish, once the flight is over.
    NextArrow();

    const int ring = hitInfo.mRingCount;
    PB_RoundData& record = RecordOf(player);
    record.mCurRing = ring;
    record.mRingSum += ring;
    // Sums both arrows of a round: a 7 and a 9 make 16.
    record.mRounds[mCurRoundCount] += ring;
    ++record.mArrowCoumt;
    if (ring > 0) ++record.mValidArrowCount;
    Notify(mHitRingUI, player.PlayerBattleData());

    if (!IsFinal()) return Notify(mPanel.mSyncRoundHit, RoundHit{record.mPlayerID, static_cast<std::uint8_t>(ring)});
    // The tie-break's ring is added like the others, but the distance from the centre is kept too.
    record.mFianlDis = hitInfo.mFinalDistance;
    Notify(mPanel.mSyncFinalRoundHit, RoundFinalHit{record.mPlayerID, record.mFianlDis});
}

void ModelPvpRoundOffLine::EndTurn() {
    // Four turns for two archers, or two in the tie-break. The count runs through the whole match,
    // so rounds end at 4, 8 and 12, and the tie-break at 14.
    const int turnsPerRound = static_cast<int>(CurPlayers().size()) * (IsFinal() ? 1 : kArrowsPerRound);
    ChangeFsmState(mCurArrowCount % turnsPerRound == 0 ? EPvpRoundState::Settlement : EPvpRoundState::MoveCamera);
}

void ModelPvpRoundOffLine::SettleRound() {
    // The tie-break earns no trophy, so it goes straight to the end of the match.
    if (IsFinal()) return ChangeFsmState(EPvpRoundState::GameOver);
    int best = 0;
    for (const PlayerBase* player : CurPlayers()) best = std::max(best, RecordOf(*player).mRounds[mCurRoundCount]);

    RoundSettlement settlement{.mRoundCount = mCurRoundCount};
    for (const PlayerBase* player : CurPlayers()) {
        PB_RoundData& record = RecordOf(*player);
        const int rings = record.mRounds[mCurRoundCount];
        // Everyone level with the best gets a trophy: 15 against 15 gives one to each, and so does
        // 0 against 0.
        if (rings == best) ++record.mTrophy;
        settlement.rings.push_back({record.mPlayerID, static_cast<std::uint8_t>(rings)});
    }
    Notify(mPanel.mSyncRoundSettlement, settlement);
    Invoke("SettlementCallback", kSettlementSeconds, [this] { SettlementCallback(); });
}

void ModelPvpRoundOffLine::SettlementCallback() {
    const int lead = std::abs(RecordOf(*CurPlayers().front()).mTrophy - RecordOf(*CurPlayers().back()).mTrophy);
    // Ends the match when the lead cannot be made up. After the second of three rounds one is
    // left, so a lead of 2 ends it and a lead of 1 does not. After the third, any lead does, and a
    // draw goes to the tie-break.
    const int roundsLeft = kRoundCount - 1 - mCurRoundCount;
    lead > roundsLeft ? ChangeFsmState(EPvpRoundState::GameOver) : ChangeMoveCamera();
}

void ModelPvpRoundOffLine::ChangeMoveCamera() {
    // Has to come first, because IsFinal looks at the new round's number.
    NextRound();
    if (!IsFinal()) return ChangeFsmState(EPvpRoundState::MoveCamera);
    Invoke("FinalChangeState", kTieBreakSeconds, [this] { ChangeFsmState(EPvpRoundState::MoveCamera); });
}

void ModelPvpRoundOffLine::NextRound() {
    ++mCurRoundCount;
    for (const PlayerBase* player : CurPlayers()) {
        RecordOf(*player).mCurRound = mCurRoundCount;
        RecordOf(*player).mCurArrow = 0;
    }
    Notify(mPanel.mSyncRoundCount, int{mCurRoundCount});
}

void ModelPvpRoundOffLine::GameSettlement() {
    const std::vector summaries{SummaryOf(*CurAuthority()), SummaryOf(*GetPlayerByID(kComputerPlayerID))};
    const RoundGameSettlement& own = summaries.front();
    const Prefs::Transaction settled(GetPrefs());
    // Avoids a division by zero, and leaves the statistics untouched when no arrow scored.
    if (own.mValidArrowSum > 0) {
        // The mean over scoring arrows only, rounded down: 50 rings from 6 arrows give 8.
        const int usualRing = own.mRingSum / own.mValidArrowSum;
        const bool isWin = JudgeRoundMatch(own, summaries.back()) == GameRusult::win;
        Profile().mPlayerPvpRoundStorage.SetPvpRoundStorage(CurrentField().stageID, static_cast<float>(usualRing),
                                                            isWin);
    }
    // The match counts for the tasks whether it was won or lost.
    TasksManager::Instance().AlterTasks(TaskKind::RoundMatch);
    Notify(mPanel.mSyncGameSettlment, summaries);
}

void ModelPvpRoundOffLine::ForgetPanel() {
    VersusModel::ForgetPanel();
    mPanel = {};
}

}  // namespace wm
