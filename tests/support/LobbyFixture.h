#pragma once

#include <gtest/gtest.h>

#include "progress/SaveManager.h"
#include "progress/daily/ForcedPopupManager.h"
#include "progress/modes/ModelUnlockManager.h"
#include "support/Driver.h"

namespace wm {

/// The home page at rest, for a player who has seen the guide to the adventure and is spared the daily pop-ups.
class LobbyFixture : public testing::Test {
protected:
    void SetUp() override { Restart(); }

    /// Ends the run, if any, and begins one on the same data folder.
    void Restart() {
        game.Quit();
        game.settings.Set("skip-tutorial", "true");
        game.Start().WaitUntil(SaveManager::IsLoaded);
        ModelUnlockManager::SetClassicUnlockState(UnLockType::Adventure);
        ForcedPopupManager::TempClose() = true;
        game.WaitForState(EGameStateType::LobbyFinish);
        game.Wait(1);
    }

    /// Taps as soon as a finger can, and lets what follows come to rest.
    void Tap(std::string_view path, float seconds = 0.7f) {
        SCOPED_TRACE(path);
        game.WaitUntil([&] { return game.CanTap(path); });
        game.Tap(path);
        game.Wait(seconds);
    }

    Driver game;
};

}  // namespace wm
