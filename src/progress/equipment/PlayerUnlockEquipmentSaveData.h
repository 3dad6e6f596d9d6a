#pragma once

#include <map>

#include "config/tables/EquipmentTables.h"

namespace wm {

/// The bows, arrows and sights that the player owns, stored as "1_21001;2_22001;3_23001;".
class PlayerUnlockEquipmentSaveData {
public:
    /// A new player owns the first row of each table.
    void DeCode();
    void InCode() const;

    /// A bought piece: its list is sorted by id afterwards.
    void AddUnlockEquipment(const IEquipmentBaseInfo& piece);
    /// A piece that was won: it goes to the end of its list.
    void AddUnlockEquipment(int id);

    bool CheckEquipmentHas(int id) const;
    /// These three give null when the player owns no such piece. `index` counts from 1.
    const IEquipmentBaseInfo* GetById(EquipmentType type, int id) const;
    const IEquipmentBaseInfo* GetByIndex(EquipmentType type, int index) const;
    const IEquipmentBaseInfo* GetBattleValueMaxInfo(EquipmentType type, EquipmentCostType costType) const;
    int GetUnLockEquipmentCount(EquipmentType type) const { return static_cast<int>(Owned(type).size()); }
    const EquipmentList& Owned(EquipmentType type) const;

    Event<> AddUnlockEquipmentAction;

private:
    bool Append(const IEquipmentBaseInfo& piece);
    void Announce(EquipmentType type, int id) const;

    std::map<EquipmentType, EquipmentList> mOwned;
};

}  // namespace wm
