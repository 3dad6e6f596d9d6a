#pragma once

#include "battle/RoundEvents.h"

namespace wm {

/// How something went for the one who is named first.
enum class GameRusult { none, win, loss, draw };

/// The distance of a play-off arrow that struck no face of its own.
inline constexpr float kMissDistance = -1;

GameRusult JudgeScore(int Score1, int Score2);
/// The nearer arrow wins, by the hundredths of a centimetre that are shown. The player's miss always loses.
GameRusult JudgeFinalRoundState(float PlayerDis, float EnemyDis);
/// `none` when the match had no play-off.
GameRusult JudgePlayOff(const RoundGameSettlement& player, const RoundGameSettlement& enemy);
/// By the trophies, and then by the play-off.
GameRusult JudgeRoundMatch(const RoundGameSettlement& player, const RoundGameSettlement& enemy);

}  // namespace wm
