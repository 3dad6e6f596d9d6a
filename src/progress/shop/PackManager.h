/*
 * Offers the gift packs as a map of pointers into the pack table. `LoadData` must run first, or
 * the list is empty, and the pointers hold only while the table keeps its rows.
 */
#pragma once

#include <map>

#include "config/tables/ShopTables.h"

namespace wm {

/// The gift packs on offer, by id.
struct PackSaveData {
    static PackSaveData& Instance() { return Shared<PackSaveData>(); }
    void LoadData() {
        const Table<PackInfoData>& packs = PackInfoDataC::mRewards();
        for (int id : packs.Ids()) mPacksList[id] = &packs[id];
    }

    std::map<int, const PackInfoData*> mPacksList;
};

struct PackManager {
    static PackManager& Instance() { return Shared<PackManager>(); }
    const std::map<int, const PackInfoData*>& GetPackList() const { return PackSaveData::Instance().mPacksList; }
};

}  // namespace wm
