#pragma once

#include "battle/RoundEvents.h"
#include "battle/versus/VersusModel.h"
#include "engine/core/StateMachine.h"

namespace wm {

enum class EPvpRoundState { Wait = -1, Init, Player, Enemy, Settlement, GameOver, ExtraTime, MoveCamera, Shoot };

/// A round match: the archers take turns, two arrows each a round, and each round is worth a trophy. Level after
/// three rounds, they shoot one arrow each for the centre.
class ModelPvpRoundOffLine : public VersusModel {
public:
    template <class T>
    using Callback = std::function<void(const T&)>;

    ModelPvpRoundOffLine();

    void InitBattleData() override;
    void Gameing() override;
    void ShootHit(PlayerBase& player, const HitTargetInfo& hitInfo) override;
    void ArrowFlyFinish(PlayerBase&) override { EndTurn(); }

    int CurRoundCount() const { return mCurRoundCount; }
    /// The turns that both archers have finished in the match.
    int CurArrowCount() const { return mCurArrowCount; }
    EPvpRoundState CurFsmState() const { return mCurFsmState; }
    bool IsFinal() const { return mCurRoundCount == kRoundCount; }
    /// Who shoots first in every round. He stands on the left.
    PlayerType CurPriorType() const;
    /// Null before the first turn.
    PlayerBase* CurShootPlayer() const { return mCurShootPlayer; }

    // For the state behaviours.
    void ChangeFsmState(EPvpRoundState state);
    /// Passes the turn on, and sends the camera to the new shooter.
    void BeginTurn();
    void SyncTimeCountDown(int secondsLeft);
    void SettleRound();

    // For the fight panel.
    void RegisterRoundCount(Callback<int> callback) { mPanel.mSyncRoundCount = std::move(callback); }
    void RegisterCountDown(Callback<int> callback) { mPanel.mSyncCountDown = std::move(callback); }
    void RegisterRoundHit(Callback<RoundHit> callback) { mPanel.mSyncRoundHit = std::move(callback); }
    void RegisterFinalRoundHit(Callback<RoundFinalHit> callback) { mPanel.mSyncFinalRoundHit = std::move(callback); }
    void RegisterChangeShoot(Callback<RoundChangeShoot> callback) { mPanel.mSyncChangeShoot = std::move(callback); }
    void RegisterRoundSettlement(Callback<RoundSettlement> callback) {
        mPanel.mSyncRoundSettlement = std::move(callback);
    }
    void RegisterGameSettlement(Callback<std::vector<RoundGameSettlement>> callback) {
        mPanel.mSyncGameSettlment = std::move(callback);
    }

private:
    struct PanelSlots {
        Callback<int> mSyncRoundCount, mSyncCountDown;
        Callback<RoundHit> mSyncRoundHit;
        Callback<RoundFinalHit> mSyncFinalRoundHit;
        Callback<RoundChangeShoot> mSyncChangeShoot;
        Callback<RoundSettlement> mSyncRoundSettlement;
        Callback<std::vector<RoundGameSettlement>> mSyncGameSettlment;
    };

    void Prepare() override;
    BattleRecord MakeRecord() const override { return std::make_shared<PB_RoundData>(); }
    std::unique_ptr<AIModleBase> MakeShotModel() const override;
    void Update() override;
    void GameSettlement() override;
    void ForgetPanel() override;

    void ChangeAniFinish() { ChangeFsmState(EPvpRoundState::Shoot); }
    void NextArrow() { ++mCurArrowCount; }
    void EndTurn();
    void SettlementCallback();
    void NextRound();

    StateMachine<EPvpRoundState> mFsm;
    EPvpRoundState mCurFsmState = EPvpRoundState::Wait;
    std::uint8_t mCurRoundCount = 0, mCurArrowCount = 0;
    Handle<PlayerBase> mCurShootPlayer;
    PanelSlots mPanel;
};

/// Fills in what the match does in each state.
void AddRoundStates(StateMachine<EPvpRoundState>& states, ModelPvpRoundOffLine& model);

}  // namespace wm
