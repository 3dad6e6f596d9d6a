#pragma once

#include "config/tables/EquipmentTables.h"

namespace wm {

/// The red dots that point out an upgrade which the player can afford and has not looked at yet.
class PlayerEquipmentRedDotSaveData {
public:
    /// True for a piece whose dot was not seen; false for null.
    bool GetRedDotState(const IEquipmentBaseInfo* piece) const;
    /// Marks the piece as seen.
    void SetRedDotState(const IEquipmentBaseInfo& piece);

    /// The dearest affordable piece that beats all that the player bought with that currency, or null.
    const IEquipmentBaseInfo* CheckShowRedDotEquipemnt(EquipmentType type, EquipmentCostType costType) const;
    /// The unseen one of those, coins before diamonds, or null.
    const IEquipmentBaseInfo* GetShowRedDotEquipemnt(EquipmentType type) const;
    bool GetEquipmentTypeRedDotState(EquipmentType type) const { return GetShowRedDotEquipemnt(type) != nullptr; }
    bool GetHasRedDotShow() const;

    Event<> RedDotShowAction;
};

}  // namespace wm
