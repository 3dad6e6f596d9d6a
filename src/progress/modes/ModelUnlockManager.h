#pragma once

#include "engine/core/Event.h"
#include "progress/UnLockType.h"

/// Modes open with the player's level. What is no mode counts as open, reachable and silent.
namespace wm::ModelUnlockManager {

/// The player level that opens the mode.
int UnlockLevel(UnLockType mode);
/// The unlock has been shown, or was made silently.
bool GetModelUnlock(UnLockType mode);
/// The player's level reaches the mode.
bool GetCanModelUnlock(UnLockType mode);
/// The mode opens without a celebration.
bool CheckValueIsZero(UnLockType mode);

void SetModelUnlock(UnLockType mode);
/// Unlocks a mode and all before it. The mode page calls it as it shows the unlock.
void SetClassicUnlockState(UnLockType mode);

/// After a game: true when a mode has become reachable and the player is being taken to it.
bool CheckModelUnLock();
void ForceToJump(UnLockType mode);
void CreatGuideToModelImgFlashPanel(Action atFullWhite);
void ForceToTheModePanel();

}  // namespace wm::ModelUnlockManager
