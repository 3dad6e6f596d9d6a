/*
 * Carries a battle from loading through play, the offer to go on and the settlement to the
 * clean-up, with a small state object for each phase. The states work on the shared BattleManager,
 * which the loading state creates and the later ones rely on. Those that must wait derive from
 * DelayedState, which counts down in Update and then acts once. From Resurrect the path leads back
 * to Gameing or on to GameOver, depending on the player's answer.
 */
#include "battle/BattleConfig.h"
#include "battle/BattleManager.h"
#include "battle/home/HomePageManager.h"
#include "battle/modes/ModelBase.h"
#include "battle_ui/fight/UISupplePanel.h"
#include "frame/GameDataCenter.h"
#include "frame/GameMain.h"
#include "frame/panels/NewUIManager.h"
#include "frame/pool/PoolManager.h"
#include "frame/states/GameStates.h"
#include "platform/analytics/GameDotting.h"
#include "progress/SaveManager.h"

namespace wm {

namespace {

using enum EAttributionDottingType;

void ChangeState(EGameStateType state) {
    GameMain::Instance()->ChangeState(state);
}

void Report(EAttributionDottingType event) {
    GameDotting::Instance()->SetAttributionDotting(event);
}

// Start and finish come from one choice, so the event sent on entering play and the one sent on
// leaving GameOver belong to the same mode.
struct PlayEvents {
    EAttributionDottingType start, finish;
};

/// Tutorials and tests are not reported.
std::optional<PlayEvents> EventsOfMode() {
    const GameDataCenter& data = *GameDataCenter::Instance();
    const ModelType mode = data.CurModelType();
    if (mode == ModelType::PvpRound) return PlayEvents{pvp_round_start, pvp_round_finish};
    if (mode == ModelType::PvpLimit) return PlayEvents{pvp_rush_start, pvp_rush_finish};
    // Relies on the order of ModelType: after the two versus modes, whatever lies outside
    // PveNormal to PveZombie has no events.
    if (mode < ModelType::PveNormal || mode > ModelType::PveZombie) return std::nullopt;
    if (data.CurPveMode == NowPveNewMode::Adventure) return PlayEvents{pve_adventure_start, pve_adventure_finish};
    return PlayEvents{pve_arena_start, pve_arena_finish};
}

class GameFSM_BattleResourceLoading : public StateBehaviour {
    void Enter() override {
        // The lobby state switches this off again.
        GetInput().SetMultiTouch(true);
        // First what is left of the last scene, so that the pool can hand its parts out again.
        if (BattleManager::Instance()) BattleManager::Instance()->ResouceClear();
        if (HomePageManager::Instance()) HomePageManager::Instance()->ResouceClear();
        PoolManager::Instance()->GetPrefab("pkBattleManager", &GameMain::Instance()->GetObject(), PrefabType::Item,
                                           [](BattleManager& battle) { battle.Init(); });
        Report(game_start);
    }
};

class GameFSM_BattleDataInit : public StateBehaviour {
    void Enter() override { BattleManager::Instance()->InitBattleData(); }
};

// Also entered after a resurrection, so the start event must not be sent on every entry. It goes
// out only while both resurrection counts still add up to the maximum: with a maximum of 2, counts
// of 1 and 1 report, 1 and 0 do not.
class GameFSM_Gameing : public StateBehaviour {
    void Enter() override {
        const BattleManager& battle = *BattleManager::Instance();
        const int resurrections = battle.CurVIPResurrectCount() + battle.CurResurrectCount();
        const auto events = EventsOfMode();
        if (events && resurrections == BattleConfig::Instance()->mResurrectMax) Report(events->start);
    }
};

/// A state that does one thing, a while after it was entered.
class DelayedState : public StateBehaviour {
protected:
    // Zero acts on the next Update; an empty value cancels the countdown.
    void StartCountdown(std::optional<float> seconds) { mSecondsLeft = seconds; }
    virtual void TimeIsUp() = 0;

private:
    void Update() override {
        if (!mSecondsLeft || (*mSecondsLeft -= DeltaTime()) > 0) return;
        // Reset before the call, because TimeIsUp may start a new countdown, as GameOver does;
        // resetting afterwards would wipe it out.
        mSecondsLeft.reset();
        TimeIsUp();
    }

    std::optional<float> mSecondsLeft;
};

class GameFSM_WaitResurrect : public DelayedState {
    /// Time to see what the last arrow scored.
    static constexpr float kLastArrowSeconds = 2.6f;

    // Decides both the wait and the goods: arrows after a pause in PveNormal, time without one in
    // the other modes.
    static bool OffersArrows() { return GameDataCenter::Instance()->CurModelType() == ModelType::PveNormal; }

    // Called by the panel at some later moment, so it first checks that the game is still in
    // Resurrect and otherwise drops the answer. It is static and thus holds no pointer to the
    // state object.
    static void Answer(bool granted, int value) {
        if (GameMain::Instance()->CurGameStateType() != EGameStateType::Resurrect) return;
        // Comes before the state change, so that Gameing reads the resurrection counts as this
        // call leaves them.
        if (granted) BattleManager::Instance()->GameResurrect(value);
        ChangeState(granted ? EGameStateType::Gameing : EGameStateType::GameOver);
    }

    void Enter() override {
        if (BattleManager::Instance()->CurResurrectCount() > 0)
            return StartCountdown(OffersArrows() ? kLastArrowSeconds : 0);
        // With no resurrection left, any countdown from an earlier entry is dropped too, or it
        // could still open the panel.
        StartCountdown(std::nullopt);
        ChangeState(EGameStateType::GameOver);
    }

    void TimeIsUp() override {
        const auto offer = [](UISupplePanel& panel) {
            panel.Init(OffersArrows() ? ShopType::Arrow : ShopType::Timer, Answer);
        };
        NewUIManager::Instance()->AddUI("pkUISupplyPanel", UIMatchType::Height, UiType::Top, offer);
    }
};

class GameFSM_GameOver : public DelayedState {
    static constexpr float mWairtTimer = 0.8f;

    void Enter() override { StartCountdown(mWairtTimer); }
    void TimeIsUp() override {
        // An arrow that has pierced the last enemy scores only where it stops, and that score decides the result.
        const ModelBase* model = BattleManager::RunningModel();
        // Looks again on the next Update for as long as an arrow flies. Without a running model
        // there is nothing to wait for.
        if (model && model->IsAnyArrowFlying()) return StartCountdown(0);
        BattleManager::Instance()->GameSettelment();
    }
    // The mode is read on leaving, so it must not be changed before this state ends.
    void Exit() override {
        if (const auto events = EventsOfMode()) Report(events->finish);
    }
};

// Settles at once, without GameOver's pause or its wait for flying arrows.
class GameFSM_GameExit : public StateBehaviour {
    void Enter() override { BattleManager::Instance()->GameSettelment(); }
};

class GameFSM_BattleResourceClear : public StateBehaviour {
    void Enter() override {
        if (BattleManager::Instance()) BattleManager::Instance()->ResouceClear();
        Player().ClearTryEquipment();
        Report(game_finish);
        // Last, so that it runs after the battle has cleared its own resources.
        GameMain::Instance()->ClearMemory();
    }
};

}  // namespace

void AddBattleStates(GameStateMachine& states) {
    states.Add<GameFSM_BattleResourceLoading>(EGameStateType::BattleResourceLoading);
    // A retry goes through the same loading as a first start: it clears the old battle, asks for a
    // new manager and reports game_start again.
    states.Add<GameFSM_BattleResourceLoading>(EGameStateType::BattleRetry);
    states.Add<GameFSM_BattleDataInit>(EGameStateType::BattleDataInit);
    states.Add<GameFSM_Gameing>(EGameStateType::Gameing);
    states.Add<GameFSM_WaitResurrect>(EGameStateType::Resurrect);
    states.Add<GameFSM_GameOver>(EGameStateType::GameOver);
    states.Add<GameFSM_GameExit>(EGameStateType::GameExit);
    states.Add<GameFSM_BattleResourceClear>(EGameStateType::BattleResourceClear);
}

}  // namespace wm
