/*
 * Registers the two annotation components and ties each of their fields to the name under which it
 * is described.
 */
#include "progress/shop/DataPrefabs.h"

namespace wm {

WINDMARK_COMPONENT(EquipmentDataPrefab);
WINDMARK_COMPONENT(RewardDataPrefab);

// The cost type goes through a callback because its listed names start at enum value 1: "Coin" has
// index 0 and becomes 1, "VIP" has index 3 and becomes 4. A new name must keep that order. The
// callback captures `this`, so it must not outlive the component.
void EquipmentDataPrefab::Describe(Fields& fields) {
    fields.Enum("equipmentType", equipmentType, {"None", "Bow", "Arrow", "OpticalSight"})
        .Choice("equipmentCostType", {"Coin", "Diamond", "Owned", "VIP"},
                [this](int index) { equipmentCostType = EquipmentCostType{index + 1}; })
        .Value("equipmentCost", equipmentCost)
        .Value("equipmentID", equipmentID)
        .Value("equipmentOldID", equipmentOldID)
        .Value("equipmentName", equipmentName)
        .Value("equipmentMeshName", equipmentMeshName)
        .Value("poundage", poundage)
        .Value("openBowSpeed", openBowSpeed)
        .Value("WindCost", WindCost)
        .Value("AimDistance", AimDistance);
}

void RewardDataPrefab::Describe(Fields& fields) {
    fields.Value("ID", ID)
        .Enum("rewardType", rewardType, {"None", "Coin", "Dia", "Life", "Bow", "Arrow", "Aim"})
        .Value("Award", Award)
        .Value("RVAward", RVAward)
        .Value("ResetTimer", ResetTimer)
        .Value("IconID", IconID)
        .Value("Type", Type);
}

}  // namespace wm
