/*
 * Declares plain records for products, equipment and rewards. The equipment and reward records are
 * components that list their fields through `Describe`, while the product record is bare data
 * without such a list.
 */
#pragma once

#include "config/tables/EquipmentTables.h"
#include "config/tables/WheelTables.h"
#include "engine/scene/Component.h"
#include "progress/shop/ShopGuideManager.h"

/// Records with which a designer can annotate a product or a template. The game does not read them.
namespace wm {

struct IAPDataPrefab {
    std::string ID, Title, Des;
    ShopType shopType = ShopType::Non;
    float Cost = 0, InCome = 0, BasicInCome = 0, Sale = 0;
    bool IsSale = false, IsBuyAgain = false;
    int IconID = 0;
};

// A field added here also needs an entry in `Describe`, or it cannot be set by name. Its default
// is then all that it holds.
struct EquipmentDataPrefab : Component {
    void Describe(Fields& fields) override;

    EquipmentType equipmentType = EquipmentType::None;
    EquipmentCostType equipmentCostType = EquipmentCostType::Coin;
    int equipmentCost = 0, equipmentID = 0, equipmentOldID = 0;
    std::string equipmentName, equipmentMeshName;
    int poundage = 0, openBowSpeed = 0, WindCost = 0;
    float AimDistance = 0;
};

struct RewardDataPrefab : Component {
    void Describe(Fields& fields) override;

    std::string ID;
    LuckyWheelRewardType rewardType = LuckyWheelRewardType::None;
    float Award = 0, RVAward = 0, ResetTimer = 0;
    int IconID = 0, Type = 0;
};

}  // namespace wm
