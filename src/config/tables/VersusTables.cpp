/*
 * Derives a versus field's mode from its stage id, draws opponent levels and picks fields by mode.
 */
#include "config/tables/VersusTables.h"

namespace wm {

void PvpFieldData::Derive() {
    constexpr int kIdsPerMode = 1000, kRushIds = 3, kRoundIds = 4;
    if (stageID / kIdsPerMode == kRushIds) modeType = ModelType::PvpLimit;
    if (stageID / kIdsPerMode == kRoundIds) modeType = ModelType::PvpRound;
}

int PvpFieldData::OpponentLevel(int draw) const {
    // With 60 and 30 percent, draws 0 to 59 give level 1, 60 to 89 level 2 and the rest level 3.
    if (draw < primaryAI) return 1;
    return draw < primaryAI + intermediateAI ? 2 : 3;
}

int PvpFieldData::DrawOpponentLevel() const {
    return OpponentLevel(GetRandom().Int(0, 100));
}

std::vector<const PvpFieldData*> PvpFieldInfoC::OfMode(ModelType mode) {
    return Rows().Where([mode](const PvpFieldData& field) { return field.modeType == mode; });
}

}  // namespace wm
