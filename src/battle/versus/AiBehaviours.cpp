/*
 * Carries the computer's archer through one shot as a chain of states: NextArrow, DB, DrawBow,
 * FindTarget, Shoot and Fly. The waiting states read their times from the current shot of the
 * archer's plan, so that shot must have begun before the chain is entered. Idle and Fly do nothing
 * and last until another state is requested from outside.
 */
#include "battle/archer/PlayerAniController.h"
#include "battle/versus/PlayerAI.h"

namespace wm {
namespace {

class AiBehaviour : public StateBehaviour {
public:
    explicit AiBehaviour(PlayerAI& archer) : mArcher(archer) {}

protected:
    float ThinkTime(EAiThinkTimerType type) const { return mArcher.CurAIModle().GetAiThinkTimer(type); }

    PlayerAI& mArcher;
};

/// Waits before the draw.
class AiLimitDBB : public AiBehaviour {
    using AiBehaviour::AiBehaviour;

    void Enter() override { mSecondsLeft = ThinkTime(EAiThinkTimerType::Draw); }
    void Update() override {
        if ((mSecondsLeft -= DeltaTime()) < 0) mArcher.ChangeAIBehaviorState(AiBehaviourState::DrawBow);
    }

    float mSecondsLeft = 0;
};

// Has no timer of its own: the bow's animation decides when the draw is over.
class AiLimitDrawB : public AiBehaviour {
    using AiBehaviour::AiBehaviour;

    void Enter() override { mArcher.CurArmAnimator()->ChangeBowAni(BowState::DrawBow); }
    void Update() override {
        if (mArcher.CurArmAnimator()->IsFullDraw()) mArcher.ChangeAIBehaviorState(AiBehaviourState::FindTarget);
    }
};

/// Lets the sight wander around the aim point before it settles there.
class AiLimitFindTargetB : public AiBehaviour {
    using AiBehaviour::AiBehaviour;

    static constexpr int kMostSteps = 4;
    static constexpr Vec3 kWander{0.3f, 0.3f, 0.5f};

    void Enter() override {
        const auto swing = [] { return GetRandom().Float(-1, 1); };
        const Vec3 aim = mArcher.GetTargetPos();
        // One to four points, all on the aim point at first. The loop below shifts all but the
        // last, so the sight ends exactly on the aim; a single point means no wandering.
        std::vector<Vec3> points(GetRandom().Int(1, kMostSteps + 1), aim);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) points[i] += kWander * Vec3{swing(), swing(), swing()};
        // No Update is needed here, because LookAround requests Shoot when its last turn is done.
        mArcher.LookAround(points, ThinkTime(EAiThinkTimerType::FindTarget));
    }
};

/// Holds still for a moment, and lets go.
class AiLimitShootB : public AiBehaviour {
    using AiBehaviour::AiBehaviour;

    void Enter() override { mSecondsLeft = ThinkTime(EAiThinkTimerType::Shoot); }
    void Update() override {
        // The shot also waits for a live arrow, however long ago the time ran out.
        if ((mSecondsLeft -= DeltaTime()) > 0 || !mArcher.CurLifeArrow()) return;
        // Requested before the shot, so that a state asked for by the shot's callbacks is not
        // replaced by Fly.
        mArcher.ChangeAIBehaviorState(AiBehaviourState::Fly);
        mArcher.ShootArrow();
    }

    float mSecondsLeft = 0;
};

}  // namespace

void AddAiBehaviours(StateMachine<AiBehaviourState>& states, PlayerAI& archer) {
    using enum AiBehaviourState;
    states.Add(Idle, {});
    // Passes straight on to DB, so a request for NextArrow starts the chain from its top.
    states.Add(NextArrow, {.enter = [&archer] { archer.ChangeAIBehaviorState(DB); }});
    states.Add<AiLimitDBB>(DB, archer);
    states.Add<AiLimitDrawB>(DrawBow, archer);
    states.Add<AiLimitFindTargetB>(FindTarget, archer);
    states.Add<AiLimitShootB>(Shoot, archer);
    states.Add(Fly, {});
}

}  // namespace wm
