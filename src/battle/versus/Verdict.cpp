/*
 * Decides who won, from scores, from play-off distances or from a whole round match.
 * JudgeRoundMatch combines the other judgements, and every result is seen from the first
 * argument's side.
 */
#include "battle/versus/Verdict.h"

#include <cmath>

namespace wm {

GameRusult JudgeScore(int Score1, int Score2) {
    if (Score1 == Score2) return GameRusult::draw;
    return Score1 > Score2 ? GameRusult::win : GameRusult::loss;
}

GameRusult JudgeFinalRoundState(float PlayerDis, float EnemyDis) {
    if (PlayerDis == kMissDistance) return GameRusult::loss;
    if (EnemyDis == kMissDistance) return GameRusult::win;
    const auto hundredths = [](float distance) {
        return std::isnan(distance) ? 0 : static_cast<int>(std::lround(distance * 100.0));
    };
    // The arguments are swapped because the smaller distance wins. After rounding, 1.234 and 1.231
    // both become 123, which is a draw.
    return JudgeScore(hundredths(EnemyDis), hundredths(PlayerDis));
}

GameRusult JudgePlayOff(const RoundGameSettlement& player, const RoundGameSettlement& enemy) {
    // A score under the key kRoundCount marks a play-off, and both sides need one before their
    // distances mean anything.
    if (!player.mRoundScores.contains(kRoundCount) || !enemy.mRoundScores.contains(kRoundCount))
        return GameRusult::none;
    return JudgeFinalRoundState(player.mFinalDis, enemy.mFinalDis);
}

GameRusult JudgeRoundMatch(const RoundGameSettlement& player, const RoundGameSettlement& enemy) {
    const GameRusult byTrophies = JudgeScore(player.mTrophy, enemy.mTrophy);
    const GameRusult byPlayOff = JudgePlayOff(player, enemy);
    return byTrophies == GameRusult::draw && byPlayOff != GameRusult::none ? byPlayOff : byTrophies;
}

}  // namespace wm
