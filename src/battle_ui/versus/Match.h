#pragma once

#include <string>
#include <vector>

#include "battle/versus/VersusModel.h"
#include "platform/analytics/EAnalyticsEvent.h"

namespace wm {

class Image;
class Label;

/// Gameing is the moment between a found rival and the battle, when the match can no longer be called off.
enum class MatchingPanelState { GameStart, Gameing, GameWin, GameLoss, GameDraw };

/// What all versus panels know about the match at hand.
namespace Match {

/// Shows the player, or else his rival.
void ShowContestant(bool isPlayer, Image& face, Label& name);
/// "miss", or centimetres with two decimals.
std::string DistanceText(float distance);
EBattleStageType StageType();

}  // namespace Match
}  // namespace wm
