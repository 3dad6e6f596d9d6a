/*
 * Picks among the bow, arrow and sight tables by type or by id. The results point at the tables'
 * own rows, so the caller does not own them.
 */
#include "config/tables/EquipmentTables.h"

#include "config/tables/ItemId.h"

namespace wm::EquipmentTables {

EquipmentType NearestType(int id) {
    // Each bound belongs to the upper type: kArrowRange itself is an arrow, and kSightRange itself
    // a sight.
    if (id < ItemId::kArrowRange) return EquipmentType::Bow;
    return id < ItemId::kSightRange ? EquipmentType::Arrow : EquipmentType::OpticalSight;
}

EquipmentList OfType(EquipmentType type) {
    EquipmentList list;
    const auto append = [&](const auto& rows) {
        for (const auto& row : rows) list.push_back(&row);
    };
    // `None` passes no test and gives an empty list.
    if (type == EquipmentType::Bow) append(BowC::GetList());
    if (type == EquipmentType::Arrow) append(ArrowC::GetList());
    if (type == EquipmentType::OpticalSight) append(AimC::GetList());
    return list;
}

const IEquipmentBaseInfo* Get(EquipmentType type, int id) {
    switch (type) {
        case EquipmentType::Bow: return &BowC::GetBowById(id);
        case EquipmentType::Arrow: return &ArrowC::GetArrowById(id);
        case EquipmentType::OpticalSight: return &AimC::GetAimById(id);
        default: return nullptr;
    }
}

const IEquipmentBaseInfo* Find(int id) {
    // The check must come first, because GetBowById answers an unknown id with the first bow and
    // would hide the arrows and sights.
    if (BowC::CheckContainsID(id)) return &BowC::GetBowById(id);
    if (ArrowC::CheckContainsID(id)) return &ArrowC::GetArrowById(id);
    return AimC::CheckContainsID(id) ? &AimC::GetAimById(id) : nullptr;
}

}  // namespace wm::EquipmentTables
