#pragma once

/// Stars and the numbering of stages. A `stageID` here is the stage's index across all maps, not the id of its
/// file; an "index" is its position in its map, from 1.
namespace wm::StageInforManager {

inline constexpr int kLocked = -1;

/// Keeps a result that is better than the stored one, and can then open the next stage.
void SetStageStar(int stageID, int star, bool unlockNextLevel);
/// `kLocked`, or 0 to 3.
int GetStageStar(int stageID);
/// The highest open position of a map, which after its last stage is one past the end.
int GetMaxUnlockStageID(int mapID);
int GetPlayerStarCountTotul();
int GetPlayerStarCountByMapID(int mapID);

int GetIndexByStageID(int stageID);
int GetMapIDByStageID(int stageID);
int GetStageIDByIndex(int stageIndex, int mapID);
void GetMapIDAndIndexByStageID(int stageID, int& mapID, int& stageIndex);

}  // namespace wm::StageInforManager
