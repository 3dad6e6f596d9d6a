#pragma once

#include "engine/core/Event.h"

/// Maps are unlocked with stars, which are counted and never spent.
namespace wm::StageMapUnlockManager {

/// The map's own number of stars on top of those of all unlocked maps.
int CheckCostStar(int wantToUnlockMapID);
bool CheckCanUnlockMapByID(int mapID);
/// Does nothing while the stars are too few.
void SetUnLockStageMapByID(int mapID);
bool GetUnLockStageMapByID(int mapID);

void AddListener(const Tracked* owner, Action onUnlock);
void RemoveListener(const Tracked* owner);

void SetPlayerLastPlayMapID(int mapID);
int GetPlayerLastPlayMapID();

/// Asks the stage map to open its frontier stage; reading clears the request.
void SetOpenStageInfo(bool open);
bool GetOpenStageInfo();

}  // namespace wm::StageMapUnlockManager
