/*
 * Finds the upgrades worth a red dot and remembers which ones the player has looked at. For each
 * currency one candidate is worked out afresh from the purse and the owned pieces; only the seen
 * mark is stored. A type's dot, and through it the overall one, depends on these candidates alone.
 */
#include "progress/equipment/PlayerEquipmentRedDotSaveData.h"

#include "progress/SaveManager.h"

namespace wm {

bool PlayerEquipmentRedDotSaveData::GetRedDotState(const IEquipmentBaseInfo* piece) const {
    // The bare id is the key, so no other preference may use a plain number as its name.
    return piece && GetPrefs().GetInt(std::to_string(piece->id)) == 0;
}

void PlayerEquipmentRedDotSaveData::SetRedDotState(const IEquipmentBaseInfo& piece) {
    GetPrefs().SetInt(std::to_string(piece.id), 1);
    RedDotShowAction();
}

const IEquipmentBaseInfo* PlayerEquipmentRedDotSaveData::CheckShowRedDotEquipemnt(EquipmentType type,
                                                                                  EquipmentCostType costType) const {
    const bool forCoins = costType == EquipmentCostType::Coin;
    if (!forCoins && costType != EquipmentCostType::Diamond) return nullptr;
    const auto price = forCoins ? &IEquipmentBaseInfo::goldPrice : &IEquipmentBaseInfo::diamondPrice;
    const int purse = forCoins ? Player().PlayerMoney : Player().PlayerDiamond;
    const PlayerUnlockEquipmentSaveData& owned = Player().UnlockEquipmentSaveData;
    const IEquipmentBaseInfo* bestOwned = owned.GetBattleValueMaxInfo(type, costType);
    const int valueToBeat = bestOwned ? bestOwned->value : 0;

    const IEquipmentBaseInfo* dearest = nullptr;
    for (const IEquipmentBaseInfo* piece : EquipmentTables::OfType(type)) {
        const bool isUpgrade = piece->CostType() == costType && piece->value > valueToBeat && piece->*price <= purse;
        // With 500 in the purse and better pieces at 300, 500 and 800, the one at 500 wins; of
        // equal prices the later row does.
        if (isUpgrade && (!dearest || piece->*price >= dearest->*price)) dearest = piece;
    }
    return dearest;
}

const IEquipmentBaseInfo* PlayerEquipmentRedDotSaveData::GetShowRedDotEquipemnt(EquipmentType type) const {
    for (EquipmentCostType costType : {EquipmentCostType::Coin, EquipmentCostType::Diamond}) {
        const IEquipmentBaseInfo* piece = CheckShowRedDotEquipemnt(type, costType);
        // A candidate already seen hides cheaper unseen ones of its currency; the next currency is
        // then tried.
        if (GetRedDotState(piece)) return piece;
    }
    return nullptr;
}

bool PlayerEquipmentRedDotSaveData::GetHasRedDotShow() const {
    return std::ranges::any_of(EquipmentTables::kTypes,
                               [this](EquipmentType type) { return GetEquipmentTypeRedDotState(type); });
}

}  // namespace wm
