/*
 * Sorts the luck wheels' prizes: each row gets its reward type from its item id, and a wheel's
 * prizes are the rows that carry its number.
 */
#include "config/tables/WheelTables.h"

#include "config/tables/ItemId.h"

namespace wm {

void TurnplateRewardData::Derive() {
    type = TurnplateRewardC::CheckTypeByID(rewardid);
}

TurnplateRewardC::Prizes TurnplateRewardC::OfWheel(int turnplateType) {
    return Rows().Where([=](const TurnplateRewardData& prize) { return prize.turnplate_type == turnplateType; });
}

LuckyWheelRewardType TurnplateRewardC::CheckTypeByID(int itemId) {
    using enum LuckyWheelRewardType;
    if (itemId == ItemId::kCoins) return Coin;
    if (itemId == ItemId::kDiamonds) return Dia;
    if (itemId == ItemId::kLives) return Life;
    // From here on the id is equipment, so each later test needs only the upper bound of its
    // range.
    if (itemId < ItemId::kBowRange || itemId >= ItemId::kEquipmentEnd) return None;
    if (itemId < ItemId::kArrowRange) return Bow;
    return itemId < ItemId::kSightRange ? Arrow : Aim;
}

}  // namespace wm
