/*
 * Decides before a match which ring each of the computer's arrows will hit, and times every shot.
 * InitBattleData draws a level and stores the plan made by the match type's Plan. ResetShootInfo
 * then steps through that plan one shot at a time and splits the shot's time into three pauses. It
 * has to run before the ring or the pauses of a shot are read.
 */
#include "battle/versus/AIModle.h"

#include "battle/targets/TargetScoreBase.h"
#include "battle/versus/PlayerAI.h"
#include "battle/versus/VersusModel.h"
#include "engine/core/Log.h"
#include "frame/BattleAttributeInfo.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

constexpr int kBullsEye = 10;

float Percent(int percent, float whole) {
    return static_cast<float>(percent) * whole / 100;
}

/// Both limits included; the lower one when they are crossed.
int Between(int low, int high) {
    return GetRandom().Int(low, high + 1);
}

}  // namespace

void AIModleBase::InitBattleData(const PlayerAI& archer) {
    mCurShootCount = 0;
    // Drawn before Plan, which looks up its power table by this level.
    mAiLevel = CurrentField().DrawOpponentLevel();
    mArrowRings = Plan(archer);
}

void AIModleBase::ResetShootInfo() {
    ++mCurShootCount;
    RestCurShootTimer(NextShootTimer());
}

void AIModleBase::RestCurShootTimer(float seconds) {
    constexpr int kMostWaiting = 19, kLeastAiming = 60;
    // Percentages of the shot's time. Waiting takes 0 to 19, aiming at least 60, and the release
    // gets the rest, never less than 1. With 10 seconds, a waiting of 10 and an aiming of 70 give
    // 1, 7 and 2 seconds.
    const int waiting = Between(0, kMostWaiting);
    const int aiming = Between(kLeastAiming, 99 - waiting);
    mCurAiThinkTimer = {Percent(waiting, seconds), Percent(aiming, seconds), Percent(100 - waiting - aiming, seconds)};
}

float AIModleBase::GetAiThinkTimer(EAiThinkTimerType type) const {
    switch (type) {
        case EAiThinkTimerType::Draw: return mCurAiThinkTimer.mDrowTimer;
        case EAiThinkTimerType::FindTarget: return mCurAiThinkTimer.mFindTargetTimer;
        case EAiThinkTimerType::Shoot: return mCurAiThinkTimer.mShootTimer;
    }
    return 0;
}

std::vector<int> AIModleLimit::Plan(const PlayerAI& archer) {
    constexpr int kLimitArrorCount = 1;
    constexpr float kDrawSeconds = 1;
    const PvpFieldData& field = CurrentField();
    const PvpLimitStorageInfo& player = Profile().mPlayerPvpLimitStorage.GetPlayerPvpLimitInfo(field.stageID);

    const int usualArrows = static_cast<int>(player.mArrow);
    // The player's usual number of arrows or one more, but no fewer than the field demands.
    const int shots = std::max(Between(usualArrows, usualArrows + kLimitArrorCount), field.secondPowerCoefficient);
    // Keeps the division by shots below from meeting zero. The empty plan means that no shot is
    // begun.
    if (shots <= 0) return {};

    const AiRushPowerData& power = AiPowerRushC::mDatas()[AiLevel()];
    const float base = Percent(power.powerBase, player.mRing);
    const float swing = Percent(GetRandom().Int(-power.powerFloat, power.powerFloat), player.mRing);
    const int ringSum = std::max(static_cast<int>(base + swing), field.firstPowerCoefficient);
    Log::Info("[PVP]代理的等级{0}，射击的次数{1}， 射击环数{2},基础环数{3}, 波动环数{4}", AiLevel(), shots, ringSum,
              base, swing);

    const float distance = glm::distance(archer.GetObject().Position(), archer.OwnTarget().GetObject().Position());
    // Each arrow gets an equal share of the match, less its flight and the draw. With 60 seconds,
    // 10 shots, a distance of 20 and a speed of 40, that leaves 6 - 0.5 - 1 = 4.5 seconds.
    const float share = static_cast<float>(field.timer) / static_cast<float>(shots);
    mShootTimer = std::max(share - distance / archer.Attributes().CurArrowFlySpeed - kDrawSeconds, 0.f);
    return InitArrowRings(ringSum, shots, Profile().GetAiInfoData().skillBanlance);
}

std::vector<int> AIModleLimit::InitArrowRings(int ringSum, int shots, float skillBanlance) {
    if (shots <= 0) return {};
    const int mean = ringSum / shots;
    // Every arrow starts from this ring, and the loop deals out the surplus. For a sum of 20, 3
    // shots and a balance of 0.5, the mean is 6, the base 3 and the surplus 11. Extras of 5, 2 and
    // 4 then give 8, 5 and 7, which is 20 again.
    const int base = std::clamp(static_cast<int>(skillBanlance * static_cast<float>(mean)), 1, kBullsEye);
    int surplus = ringSum - base * shots;
    std::vector<int> rings;
    for (int later = shots - 1; later >= 0; --later) {
        // At least what the later arrows cannot hold, and at most what leaves one for each of them.
        const int least = std::max(surplus - later * (kBullsEye - base), 0);
        const int extra = Between(least, std::min(surplus - later, kBullsEye));
        rings.push_back(std::min(base + extra, kBullsEye));
        // Takes off what the arrow really got after the cap at 10, so the remainder stays exact
        // for the later arrows.
        surplus -= rings.back() - base;
    }
    return rings;
}

std::vector<int> AIModleRound::Plan(const PlayerAI&) {
    constexpr int kShootMaxCount = 7, kArrowsPerRound = 2;
    const PvpFieldData& field = CurrentField();
    const int average = static_cast<int>(Profile().mPlayerPvpRoundStorage.GetPlayerPvpLimitInfo(field.stageID).mRing);
    // Without a usable average on this field, the field's own value stands in.
    const auto usualRing = static_cast<float>(average > 0 ? average : field.firstPowerCoefficient);
    const AiPowerRoundData& power = AiPowerRoundC::mDatas()[AiLevel()];

    std::vector<int> rings;
    for (int turn = 0; turn < kShootMaxCount; ++turn) {
        // The integer division raises the strength once per pair of turns: 0 and 1 get no
        // increase, 2 and 3 get one, and turn 6, the tie-break, gets three.
        const int strength = turn / kArrowsPerRound * power.increase + power.powerBase;
        // Rounding outwards keeps the range from shrinking. A usual ring of 8, a strength of 95
        // and a float of 10 give 6.8 to 8.4, so 6 to 9.
        const int low = static_cast<int>(Percent(strength - power.powerFloat, usualRing));
        const int high = static_cast<int>(std::ceil(Percent(strength + power.powerFloat, usualRing)));
        rings.push_back(std::clamp(Between(low, high), 0, kBullsEye));
    }
    return rings;
}

float AIModleRound::NextShootTimer() const {
    constexpr float kQuickest = 2, kSpareSeconds = 3;
    return GetRandom().Float(kQuickest, static_cast<float>(CurrentField().timer) - kSpareSeconds);
}

}  // namespace wm
