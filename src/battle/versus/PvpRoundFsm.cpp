/*
 * Supplies the states of the offline round match and enters them in the model's state table. The
 * states hold no match rules themselves: those that drive the match call back into the model,
 * which begins turns, settles rounds and takes the state changes asked for here. Wait passes
 * straight on to Init, and Init to MoveCamera after a short pause. No state after that asks for a
 * change itself, so the model decides when a turn or a round is over.
 */
#include "battle/archer/PlayerBase.h"
#include "battle/shot/ArrowLogic.h"
#include "battle/versus/ModelPvpRoundOffLine.h"
#include "engine/core/Log.h"

namespace wm {
namespace {

class PvpRoundFsm : public StateBehaviour {
public:
    explicit PvpRoundFsm(ModelPvpRoundOffLine& model) : mModel(model) {}

protected:
    ModelPvpRoundOffLine& mModel;
};

/// A breath before the first turn.
class PvpRoundFsmInit : public PvpRoundFsm {
    using PvpRoundFsm::PvpRoundFsm;

    static constexpr float kSeconds = 1.5f;

    // The states are kept and entered again, so the timer has to start from zero for the pause to
    // be full each time.
    void Enter() override { mRunTimer = 0; }
    void Update() override {
        if ((mRunTimer += DeltaTime()) > kSeconds) mModel.ChangeFsmState(EPvpRoundState::MoveCamera);
    }

    float mRunTimer = 0;
};

class PvpRoundFsmMoveCamera : public PvpRoundFsm {
    using PvpRoundFsm::PvpRoundFsm;

    void Enter() override { mModel.BeginTurn(); }
};

/// One archer's turn. Its clock runs until he lets go.
class PvpRoundFsmShoot : public PvpRoundFsm {
    using PvpRoundFsm::PvpRoundFsm;

    static constexpr int kFramesPerReport = 10;

    void Enter() override {
        mModel.ChangeWind(mModel.PveStageData().WindLevel);
        mCountDown = true;
        mCurRunTimer = 0;
        mModel.CurShootPlayer()->ReadyShoot();
    }

    void Update() override {
        const ArrowLogic* arrow = mModel.CurShootPlayer()->CurLifeArrow();
        // Once the arrow flies the clock stops for good, since only the next Enter sets mCountDown
        // again.
        if (arrow && arrow->CurArrowStage() == ArrowState::Fly) mCountDown = false;
        if (!mCountDown) return;
        mCurRunTimer += DeltaTime();
        mCurFrame = (mCurFrame + 1) % kFramesPerReport;
        // Every tenth counted frame passes on the whole seconds left: with a timer of 20 and 3.7
        // seconds gone, the cast gives 3 and the model gets 17.
        if (mCurFrame == 0) mModel.SyncTimeCountDown(CurrentField().timer - static_cast<int>(mCurRunTimer));
    }

    bool mCountDown = false;
    float mCurRunTimer = 0;
    int mCurFrame = 0;
};

class PvpRoundFsmSettlement : public PvpRoundFsm {
    using PvpRoundFsm::PvpRoundFsm;

    void Enter() override { mModel.SettleRound(); }
};

class PvpRoundFsmPlayer : public StateBehaviour {
    void Enter() override { Log::Info("进入 回合制-玩家状态"); }
};

class PvpRoundFsmEnemy : public StateBehaviour {
    void Enter() override { Log::Info("进入 回合制-敌人状态"); }
};

}  // namespace

void AddRoundStates(StateMachine<EPvpRoundState>& states, ModelPvpRoundOffLine& model) {
    using State = EPvpRoundState;
    // The lambda holds the model by reference, as the states below do, so the model must outlive
    // the table.
    states.Add(State::Wait, {.enter = [&model] { model.ChangeFsmState(State::Init); }});
    states.Add<PvpRoundFsmInit>(State::Init, model);
    states.Add<PvpRoundFsmMoveCamera>(State::MoveCamera, model);
    states.Add<PvpRoundFsmShoot>(State::Shoot, model);
    states.Add<PvpRoundFsmSettlement>(State::Settlement, model);
    states.Add<PvpRoundFsmPlayer>(State::Player);
    states.Add<PvpRoundFsmEnemy>(State::Enemy);
    states.Add(State::ExtraTime, {});
    states.Add(State::GameOver, {});
}

}  // namespace wm
