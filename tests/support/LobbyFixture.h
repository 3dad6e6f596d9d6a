#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "config/tables/StageTables.h"
#include "progress/SaveManager.h"
#include "support/Driver.h"

namespace wm {

/// The home page at rest.
class LobbyFixture : public testing::Test {
protected:
    static constexpr int kPatienceFrames = 600;

    void SetUp() override { Restart(); }

    /// Ends the run, if any, and begins one on the same data folder.
    void Restart() {
        game.Quit();
        game.StartInLobby().Wait(1);
    }

    /// Taps as soon as a finger can, and lets what follows come to rest.
    void Tap(std::string_view path, float seconds = 0.7f) {
        for (int frame = 0; frame < kPatienceFrames && !game.CanTap(path); ++frame) game.Step();
        game.Tap(path);
        game.Wait(seconds);
    }

    Driver game;
};

}  // namespace wm
