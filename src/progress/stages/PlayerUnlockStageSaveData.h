#pragma once

#include <map>

#include "engine/core/Event.h"

namespace wm {

/// Which maps are unlocked, stored as "1_1,2_0,", and which was played last.
class PlayerUnlockStageSaveData {
public:
    /// Maps that cost no stars are unlocked from the start.
    void LoadData();
    /// Does nothing for a map that is unknown or unlocked.
    void SetStageUnlock(int mapID);
    bool IsUnlocked(int mapID) const;
    void SetPlayerLastPlayMapID(int mapID);

    int PlayerLastPlayMapID = 1;
    Event<> UnlockAction;

private:
    std::map<int, bool> mUnlockStage;
};

}  // namespace wm
