/*
 * Compares the player's level with the level each mode asks for, and leads the player to a mode
 * that has come within reach. CheckModelUnLock finds it and ForceToJump notes it, then starts a
 * flash whose callback switches to the lobby's mode page. The jump itself unlocks nothing; that is
 * left to SetClassicUnlockState, and until then the check goes on finding the mode.
 */
#include "progress/modes/ModelUnlockManager.h"

#include "config/tables/ExConfig.h"
#include "frame/GameDataCenter.h"
#include "frame/GameMain.h"
#include "progress/Outlets.h"
#include "progress/SaveManager.h"
#include "progress/daily/ForcedPopupManager.h"

namespace wm::ModelUnlockManager {
namespace {

using enum UnLockType;
// The order in which modes open, which differs from the enum's numbers: Round comes before Rush.
constexpr std::array kInOrder{Classic, Adventure, Round, Rush};

bool IsMode(UnLockType mode) {
    return std::ranges::count(kInOrder, mode) > 0;
}

}  // namespace

int UnlockLevel(UnLockType mode) {
    const ExConfigData& config = ExConfig::mData();
    switch (mode) {
        case Classic: return config.unlockClassic;
        case Adventure: return config.unlockAdventure;
        case Round: return config.unlockRound;
        case Rush: return config.unlockRush;
        default: return 0;
    }
}

bool GetModelUnlock(UnLockType mode) {
    return !IsMode(mode) || Player().PlayerModelUnLockSaveData.IsUnlocked(mode);
}

bool GetCanModelUnlock(UnLockType mode) {
    return !IsMode(mode) || Player().PlayerLevel >= UnlockLevel(mode);
}

bool CheckValueIsZero(UnLockType mode) {
    return UnlockLevel(mode) == 0;
}

void SetModelUnlock(UnLockType mode) {
    Player().PlayerModelUnLockSaveData.Unlock(mode);
}

void SetClassicUnlockState(UnLockType mode) {
    // Without this test None would match no entry below, and the loop would unlock all four modes.
    if (!IsMode(mode)) return;
    for (UnLockType each : kInOrder) {
        // Round unlocks Classic, Adventure and Round, and leaves Rush as it was.
        SetModelUnlock(each);
        if (each == mode) break;
    }
    // No guide follows a versus unlock to let the daily pop-ups back in. They wait a frame more, so that the mode
    // page, which is opening now, does not cover the unlock with one.
    if (mode == Round || mode == Rush)
        Profile().Invoke("AllowPopups", 0, [] { ForcedPopupManager::TempClose() = false; });
}

bool CheckModelUnLock() {
    // Goes from the last mode back, so a player who reaches two at once is led to the later one;
    // unlocking that one opens the earlier too.
    for (UnLockType mode : {Rush, Round, Adventure}) {
        if (GetModelUnlock(mode) || !GetCanModelUnlock(mode)) continue;
        if (CheckValueIsZero(mode)) {
            SetClassicUnlockState(mode);
            return false;
        }
        ForcedPopupManager::TempClose() = true;
        ForceToJump(mode);
        return true;
    }
    return false;
}

void ForceToJump(UnLockType mode) {
    Outlets::SettleShownStageResult();
    GameDataCenter::Instance()->LevelUnLockType = mode;
    CreatGuideToModelImgFlashPanel(ForceToTheModePanel);
}

void CreatGuideToModelImgFlashPanel(Action atFullWhite) {
    Outlets::Flash(std::move(atFullWhite));
}

void ForceToTheModePanel() {
    GameDataCenter::Instance()->NowMainMode = MainMenuType::Mode;
    GameMain::Instance()->ChangeState(EGameStateType::Lobby);
}

}  // namespace wm::ModelUnlockManager
