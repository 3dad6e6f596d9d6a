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
/// "miss", or centimetres with two decimals; a distance that was never measured is a bare "0cm".
std::string DistanceText(float distance);
/// The same for the pop-up after a shot, which shows a distance of nothing bare and one never measured as nothing.
std::string PopUpDistanceText(float distance);
EBattleStageType StageType();
/// A win earns the field's experience, and any other outcome half of it.
int Experience(MatchingPanelState outcome);
/// The mode as the internal events number it: 1 for a rush, 2 for a round match.
int ModeCode();

}  // namespace Match
}  // namespace wm
