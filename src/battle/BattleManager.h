#pragma once

#include <string_view>

#include "battle/PrefabLoans.h"
#include "engine/scene/Singleton.h"

namespace wm {

class BattleTargetManager;
class ModelBase;
class PlayerBrithManager;

/// The root of one battle, through which the game states and the panels drive it. It is pooled, so between battles
/// it may still exist, with no model.
class BattleManager : public Singleton<BattleManager> {
public:
    /// The current battle's model, or null outside a battle.
    static ModelBase* RunningModel();

    ModelBase* CurModel() const { return mCurModel; }
    PlayerBrithManager& BrithManager() const { return *mBrithManager; }
    BattleTargetManager& TargetManager() const { return *mTargetManager; }
    /// The resurrections left: the ordinary ones, and those that are spent first and are free for a VIP.
    int CurResurrectCount() const { return mCurResurrectCount; }
    int CurVIPResurrectCount() const { return mVIPResurrectMax; }

    /// Loads the current stage; the model changes the state to BattleDataInit when all has arrived.
    void Init();
    /// Counts down to the start of play.
    void InitBattleData();
    void ChangeGameing();
    /// `value` is arrows or seconds, as the mode counts.
    void GameResurrect(int value);
    /// Only the first call of a battle counts.
    void GameSettelment();
    /// The player leaves from the pause panel.
    void UIExitGame();
    /// The result is on screen, so the battle behind it may go.
    void UIBattleFinish();
    /// Hands the battle and this manager back to the pool. Does nothing outside a battle.
    void ResouceClear();
    /// Logs why the stage cannot be played and returns to the lobby, at no cost to the player.
    void Abandon(std::string_view reason);

    void Describe(Fields& fields) override;

private:
    void Awake() override;

    Handle<PlayerBrithManager> mBrithManager;
    Handle<BattleTargetManager> mTargetManager;
    Handle<ModelBase> mCurModel;
    PrefabLoans mPrefabs;
    int mCurResurrectCount = 0, mVIPResurrectMax = 0;
    bool mInBattle = false;
};

}  // namespace wm
