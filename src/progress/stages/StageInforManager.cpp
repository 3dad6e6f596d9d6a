/*
 * Converts between a stage's running number and its map and position, and uses that to read and
 * write stars in the player's stage data. Nothing is cached here, so results follow the save data
 * at once. A stage without an entry counts as locked, which ranks below 0 stars, so opening a
 * stage simply means storing 0 for it.
 */
#include "progress/stages/StageInforManager.h"

#include "config/tables/ConstConfig.h"
#include "config/tables/StageTables.h"
#include "progress/SaveManager.h"

namespace wm::StageInforManager {
namespace {

int StagesPerMap() {
    // At least 1, because the numbering below divides by it.
    return std::max(ConstConfig::mData().maximumMapLevels, 1);
}

int Sum(const PlayerStageInformationSaveData::MapStars& stars) {
    int sum = 0;
    for (const auto& [position, star] : stars) sum += star;
    return sum;
}

}  // namespace

void SetStageStar(int stageID, int star, bool unlockNextLevel) {
    // With kLocked at -1, 0 stars pass this check for a locked stage and open it, while an open
    // stage keeps what it has.
    if (GetStageStar(stageID) >= star) return;
    Player().playerStageSaveData.SetStageInformation(GetMapIDByStageID(stageID), GetIndexByStageID(stageID), star);
    // The false ends the chain after one stage.
    if (unlockNextLevel) SetStageStar(stageID + 1, 0, false);
}

int GetStageStar(int stageID) {
    if (stageID == 0) stageID = 1;
    const auto& stars = Player().playerStageSaveData.StarsOf(GetMapIDByStageID(stageID));
    const auto found = stars.find(GetIndexByStageID(stageID));
    return found == stars.end() ? kLocked : found->second;
}

int GetMaxUnlockStageID(int mapID) {
    const auto& stars = Player().playerStageSaveData.StarsOf(mapID);
    // The map is sorted by position, so its last key is the highest.
    return stars.empty() ? 0 : stars.rbegin()->first;
}

int GetPlayerStarCountTotul() {
    int total = 0;
    for (const auto& [mapID, stars] : Player().playerStageSaveData.ClassicStageInformation()) total += Sum(stars);
    return total;
}

int GetPlayerStarCountByMapID(int mapID) {
    return Sum(Player().playerStageSaveData.StarsOf(MapStarsC::GetDataById(mapID).id));
}

int GetIndexByStageID(int stageID) {
    // With 20 stages per map, stage 20 is position 20 of map 1, and stage 21 is position 1 of map
    // 2.
    return (stageID - 1) % StagesPerMap() + 1;
}

int GetMapIDByStageID(int stageID) {
    return (stageID - 1) / StagesPerMap() + 1;
}

int GetStageIDByIndex(int stageIndex, int mapID) {
    return stageIndex + StagesPerMap() * (mapID - 1);
}

void GetMapIDAndIndexByStageID(int stageID, int& mapID, int& stageIndex) {
    mapID = GetMapIDByStageID(stageID);
    stageIndex = GetIndexByStageID(stageID);
}

}  // namespace wm::StageInforManager
