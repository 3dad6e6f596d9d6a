/*
 * Compares the player's total stars with the price of a map, and forwards unlocking, listeners and
 * the last played map to the player's unlock data. The price grows with each map already unlocked,
 * which is how stars can stay in the total and still not pay for two maps.
 */
#include "progress/stages/StageMapUnlockManager.h"

#include "config/tables/StageTables.h"
#include "progress/SaveManager.h"
#include "progress/stages/StageInforManager.h"

namespace wm::StageMapUnlockManager {
namespace {

struct OpenStageInfo {
    bool isAsked = false;
};

PlayerUnlockStageSaveData& Unlocks() {
    return Player().PlayerUnlockStageMapSaveData;
}

}  // namespace

int CheckCostStar(int wantToUnlockMapID) {
    // If the maps ask for 0, 10 and 15 stars and the first two are unlocked, the third needs 15 +
    // 0 + 10 = 25 in total.
    int stars = MapStarsC::GetDataById(wantToUnlockMapID).unlockStarNumber;
    for (const MapStarsData& map : MapStarsC::mMaps()) {
        if (GetUnLockStageMapByID(map.id)) stars += map.unlockStarNumber;
    }
    return stars;
}

bool CheckCanUnlockMapByID(int mapID) {
    return StageInforManager::GetPlayerStarCountTotul() >= CheckCostStar(mapID);
}

void SetUnLockStageMapByID(int mapID) {
    if (CheckCanUnlockMapByID(mapID)) Unlocks().SetStageUnlock(mapID);
}

bool GetUnLockStageMapByID(int mapID) {
    return Unlocks().IsUnlocked(mapID);
}

void AddListener(const Tracked* owner, Action onUnlock) {
    Unlocks().UnlockAction.Subscribe(owner, std::move(onUnlock));
}

void RemoveListener(const Tracked* owner) {
    // An owner may go away while no save is loaded; the check keeps it from reaching for the
    // player's data then.
    if (SaveManager::IsLoaded()) Unlocks().UnlockAction.Unsubscribe(owner);
}

void SetPlayerLastPlayMapID(int mapID) {
    Unlocks().SetPlayerLastPlayMapID(mapID);
}

int GetPlayerLastPlayMapID() {
    return Unlocks().PlayerLastPlayMapID;
}

void SetOpenStageInfo(bool open) {
    Shared<OpenStageInfo>().isAsked = open;
}

bool GetOpenStageInfo() {
    return std::exchange(Shared<OpenStageInfo>().isAsked, false);
}

}  // namespace wm::StageMapUnlockManager
