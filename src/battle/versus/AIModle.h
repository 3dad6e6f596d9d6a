#pragma once

#include <vector>

namespace wm {

class PlayerAI;

enum class EAiThinkTimerType { Draw, FindTarget, Shoot };

/// The pauses of one shot, in seconds: before the draw, while aiming, and before the release.
struct AiLimitThinkTimer {
    float mDrowTimer = 0, mFindTargetTimer = 0, mShootTimer = 0;
};

/// The computer's plan for a match: the ring of every arrow, measured against the player's own record on the field.
class AIModleBase {
public:
    virtual ~AIModleBase() = default;

    /// Draws the opponent's level and makes the plan.
    void InitBattleData(const PlayerAI& archer);
    /// Whether the plan has a shot left.
    bool IsShoot() const { return mCurShootCount < mArrowRings.size(); }
    /// Begins the next shot.
    void ResetShootInfo();
    /// The ring of the shot begun last; 0 is a miss.
    int GetShootRing() const { return mArrowRings.at(mCurShootCount - 1); }
    float GetAiThinkTimer(EAiThinkTimerType type) const;

    int AiLevel() const { return mAiLevel; }
    const std::vector<int>& ArrowRings() const { return mArrowRings; }

private:
    virtual std::vector<int> Plan(const PlayerAI& archer) = 0;
    /// How long the next shot may take, without the draw itself and the flight.
    virtual float NextShootTimer() const = 0;
    void RestCurShootTimer(float seconds);

    std::vector<int> mArrowRings;
    std::size_t mCurShootCount = 0;
    AiLimitThinkTimer mCurAiThinkTimer;
    int mAiLevel = 1;
};

/// A rush: a total, spread over arrows that fill the match's time.
class AIModleLimit : public AIModleBase {
public:
    /// Spreads a total over the arrows, the more evenly the nearer `skillBanlance` is to 1.
    static std::vector<int> InitArrowRings(int ringSum, int shots, float skillBanlance);

private:
    std::vector<int> Plan(const PlayerAI& archer) override;
    float NextShootTimer() const override { return mShootTimer; }

    float mShootTimer = 0;
};

/// A round match: one ring for each turn that can come, a little better with every round.
class AIModleRound : public AIModleBase {
    std::vector<int> Plan(const PlayerAI& archer) override;
    float NextShootTimer() const override;
};

}  // namespace wm
