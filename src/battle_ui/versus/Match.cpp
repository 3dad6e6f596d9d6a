/*
 * Turns the current field and the saved profile into the texts, codes and amounts that the versus
 * panels show or report. It keeps no state of its own.
 */
#include "battle_ui/versus/Match.h"

#include <fmt/format.h>

#include "battle/versus/Verdict.h"
#include "engine/ui/Widgets.h"
#include "progress/SaveManager.h"

namespace wm {

void Match::ShowContestant(bool isPlayer, Image& face, Label& name) {
    face.SetSprite(isPlayer ? Profile().GetPlayerFace() : Profile().GetAIFace());
    name.SetText(isPlayer ? Profile().GetPlayerName() : Profile().GetAIName());
}

std::string Match::DistanceText(float distance) {
    if (distance == kMissDistance) return "miss";
    if (std::isnan(distance)) return "0cm";
    // Rounds to hundredths first: 12.346 becomes 1235 / 100 and prints as "12.35cm".
    return fmt::format("{:.2f}cm", std::round(distance * 100.0) / 100);
}

std::string Match::PopUpDistanceText(float distance) {
    // An exact zero would otherwise print as "0.00cm", which is what NaN gives here.
    if (distance == 0) return "0cm";
    return DistanceText(std::isnan(distance) ? 0 : distance);
}

EBattleStageType Match::StageType() {
    return CurrentField().modeType == ModelType::PvpRound ? EBattleStageType::round_pvp : EBattleStageType::fast_pvp;
}

int Match::Experience(MatchingPanelState outcome) {
    // Integer division drops the remainder, so 25 earns 12 on a loss or a draw.
    return outcome == MatchingPanelState::GameWin ? CurrentField().exp : CurrentField().exp / 2;
}

int Match::ModeCode() {
    return CurrentField().modeType == ModelType::PvpRound ? 2 : 1;
}

}  // namespace wm
