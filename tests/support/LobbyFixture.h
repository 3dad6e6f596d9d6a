#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>

#include "config/GameCryptography.h"
#include "config/tables/StageTables.h"
#include "frame/Config.h"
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

    /// Puts an order of stages in force that repeats the easiest one from that index on.
    void RepeatFirstStageFrom(int index) {
        std::string table = "index\tstageID\r\n";
        for (const StageInfo& row : StageC::StageInfoC()) {
            table += fmt::format("{}\t{}\r\n", row.index, row.index < index ? row.stageID : StageC::GetStageID({}, 1));
        }
        const std::filesystem::path file = game.DataFolder() / "order.txt";
        std::ofstream(file) << GameCryptography::ConductEncryption(table, Config::ServerFileKey());
        ASSERT_TRUE(StageC::ReadPersistentForm(file));
    }

    Driver game;
};

}  // namespace wm
