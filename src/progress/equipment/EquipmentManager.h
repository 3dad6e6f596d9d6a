#pragma once

#include "config/tables/EquipmentTables.h"
#include "config/tables/RewardTables.h"

/// Equipment by item id, and the draws of what is offered before a stage.
namespace wm::EquipmentManager {

using Rewards = std::vector<const PreMatchRewardData*>;

/// `None` for a currency.
EquipmentType GetEquipmentType(int id);
/// Null for a currency. An unknown piece gives the first row of its type.
const IEquipmentBaseInfo* GetEquipmentById(int id);

/// The slot machine's cells: up to `equipmentNumber` - 1 pieces worth over `minValue` more than those in use, the
/// currencies, and one piece worth at least `specialValue` more.
Rewards RandomSlotEquipments(int equipmentNumber, int minValue, int specialValue);
/// A currency or a piece better than the one in use, by weight. Null only when the table has neither.
const PreMatchRewardData* PrematchRandomReward();
/// The row at which the running sum of the rates reaches `randomRate`, or else the first.
const PreMatchRewardData* GetByValue(const Rewards& rewards, int randomRate);

}  // namespace wm::EquipmentManager
