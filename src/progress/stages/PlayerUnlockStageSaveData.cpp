/*
 * Holds one unlock flag per map in memory and keeps a copy of the whole set in the preferences as
 * a single string. Loading builds the flags from the map table, lays the stored text over them and
 * then opens the maps that need no stars. Maps enter the set only during loading, so an unlock
 * requested before that has no effect. A new unlock rewrites the string first and raises the event
 * last, so listeners find the new state in place.
 */
#include "progress/stages/PlayerUnlockStageSaveData.h"

#include <fmt/format.h>

#include "config/reader/TextValues.h"
#include "config/tables/StageTables.h"
#include "progress/profile/Stored.h"

namespace wm {
namespace {

constexpr std::string_view kUnlocksKey = "PlayerUnlockStageSaveTag";
constexpr std::string_view kLastMapKey = "PlayerLastPlayMapIDSaveTag";

}  // namespace

void PlayerUnlockStageSaveData::LoadData() {
    const int mapCount = MapStarsC::GetMapsCount();
    PlayerLastPlayMapID = Stored::Number(kLastMapKey, 1, 1, mapCount);

    // The stored flags are laid over all maps, so that a chapter added since can be unlocked.
    for (int mapID = 1; mapID <= mapCount; ++mapID) mUnlockStage[mapID] = false;
    const std::string text = GetPrefs().GetString(kUnlocksKey);
    for (std::string_view item : SplitFilled(text, ',')) {
        if (int mapID = 0, flag = 0; ParseParts(item, '_', mapID, flag)) {
            mUnlockStage[mapID] = flag != 0;
        } else {
            Stored::ReportGarbled(kUnlocksKey);
        }
    }
    for (int mapID = 1; mapID <= mapCount; ++mapID) {
        // Going through SetStageUnlock means that a first run saves and raises UnlockAction for a
        // free map, and that a stored 0 for such a map is overruled.
        if (MapStarsC::GetDataById(mapID).unlockStarNumber == 0) SetStageUnlock(mapID);
    }
}

void PlayerUnlockStageSaveData::SetStageUnlock(int mapID) {
    if (!mUnlockStage.contains(mapID) || IsUnlocked(mapID)) return;
    mUnlockStage[mapID] = true;

    std::string text;
    for (const auto& [id, isUnlocked] : mUnlockStage) text += fmt::format("{}_{:d},", id, isUnlocked);
    GetPrefs().SetString(kUnlocksKey, text);
    UnlockAction();
}

bool PlayerUnlockStageSaveData::IsUnlocked(int mapID) const {
    const auto found = mUnlockStage.find(mapID);
    return found != mUnlockStage.end() && found->second;
}

void PlayerUnlockStageSaveData::SetPlayerLastPlayMapID(int mapID) {
    GetPrefs().SetInt(kLastMapKey, PlayerLastPlayMapID = mapID);
}

}  // namespace wm
