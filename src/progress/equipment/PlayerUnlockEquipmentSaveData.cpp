/*
 * Holds the player's pieces as one list per type and saves all lists whenever a piece is added.
 * DeCode fills them from the stored text and gives a type without pieces its first row. Both ways
 * of adding go through Append, which refuses doubles, and then Announce, which saves before it
 * tells the listeners. The lists hold pointers, so only the tables' own rows may go in.
 */
#include "progress/equipment/PlayerUnlockEquipmentSaveData.h"

#include <fmt/format.h>

#include "config/reader/TextValues.h"
#include "progress/Outlets.h"
#include "progress/profile/Stored.h"

namespace wm {
namespace {

constexpr std::string_view kKey = "UnlockList";

}  // namespace

void PlayerUnlockEquipmentSaveData::DeCode() {
    const std::string text = GetPrefs().GetString(kKey);
    for (std::string_view item : SplitFilled(text, ';')) {
        int type = 0, id = 0;
        if (!ParseParts(item, '_', type, id)) {
            Stored::ReportGarbled(kKey);
        } else if (const IEquipmentBaseInfo* piece = EquipmentTables::Get(EquipmentType{type}, id)) {
            // An entry for which the table gives no row is dropped without a report, and a
            // repeated one is kept once.
            Append(*piece);
        }
    }
    for (EquipmentType type : EquipmentTables::kTypes) {
        constexpr int kNoId = 0;  // which gives the first row
        if (Owned(type).empty()) Append(*EquipmentTables::Get(type, kNoId));
    }
}

void PlayerUnlockEquipmentSaveData::InCode() const {
    std::string text;
    for (const auto& [type, pieces] : mOwned) {
        for (const IEquipmentBaseInfo* piece : pieces) text += fmt::format("{}_{};", static_cast<int>(type), piece->id);
    }
    GetPrefs().SetString(kKey, text);
}

void PlayerUnlockEquipmentSaveData::AddUnlockEquipment(const IEquipmentBaseInfo& piece) {
    // The table's own row is kept, since the caller's may be a copy.
    if (Append(*EquipmentTables::Get(piece.Type(), piece.id))) {
        // Sorts the whole list of the type, so pieces won earlier leave the end and move to their
        // places by id.
        std::ranges::stable_sort(mOwned[piece.Type()], {}, &IEquipmentBaseInfo::id);
    }
    // Runs for a piece already owned too, so the lists are saved and the listeners told either
    // way.
    Announce(piece.Type(), piece.id);
}

void PlayerUnlockEquipmentSaveData::AddUnlockEquipment(int id) {
    const EquipmentType type = EquipmentTables::NearestType(id);
    Append(*EquipmentTables::Get(type, id));
    Announce(type, id);
}

bool PlayerUnlockEquipmentSaveData::Append(const IEquipmentBaseInfo& piece) {
    if (GetById(piece.Type(), piece.id)) return false;
    mOwned[piece.Type()].push_back(&piece);
    return true;
}

void PlayerUnlockEquipmentSaveData::Announce(EquipmentType type, int id) const {
    InCode();
    Outlets::TrackEquipment(type, id);
    AddUnlockEquipmentAction();
}

bool PlayerUnlockEquipmentSaveData::CheckEquipmentHas(int id) const {
    return std::ranges::any_of(EquipmentTables::kTypes, [&](EquipmentType type) { return GetById(type, id); });
}

const IEquipmentBaseInfo* PlayerUnlockEquipmentSaveData::GetById(EquipmentType type, int id) const {
    const EquipmentList& pieces = Owned(type);
    const auto found = std::ranges::find(pieces, id, &IEquipmentBaseInfo::id);
    return found == pieces.end() ? nullptr : *found;
}

const IEquipmentBaseInfo* PlayerUnlockEquipmentSaveData::GetByIndex(EquipmentType type, int index) const {
    // With three pieces, 1 to 3 give a piece, and 0 or 4 give null.
    return index >= 1 && index <= GetUnLockEquipmentCount(type) ? Owned(type)[index - 1] : nullptr;
}

const IEquipmentBaseInfo* PlayerUnlockEquipmentSaveData::GetBattleValueMaxInfo(EquipmentType type,
                                                                               EquipmentCostType costType) const {
    const IEquipmentBaseInfo* best = nullptr;
    for (const IEquipmentBaseInfo* piece : Owned(type)) {
        // Of equal values the later one in the list wins, so the order left by the two ways of
        // adding matters.
        if (piece->CostType() == costType && (!best || piece->value >= best->value)) best = piece;
    }
    return best;
}

const EquipmentList& PlayerUnlockEquipmentSaveData::Owned(EquipmentType type) const {
    // Static because a reference to it is returned. The lookup uses find, since [] would add an
    // entry and cannot be used on a const map.
    static const EquipmentList kNone;
    const auto found = mOwned.find(type);
    return found == mOwned.end() ? kNone : found->second;
}

}  // namespace wm
