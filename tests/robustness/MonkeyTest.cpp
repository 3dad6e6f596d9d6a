#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/ui/pointer/Pointers.h"
#include "frame/effects/CameraBlurEffect.h"
#include "frame/panels/NewUIManager.h"
#include "robustness/Monkey.h"
#include "robustness/Soak.h"
#include "support/LobbyFixture.h"

namespace wm {
namespace {

constexpr int kSessionMinutes = 10;
constexpr int kFullSessions = 20 * 60 / kSessionMinutes;
constexpr int kActsBetweenWaysHome = 250;

/// Every third seed begins with the tutorial, and every fourth has other tables.
void PlaySession(std::uint64_t seed, std::map<std::string, int>& sessionsThatSaw) {
    Driver game;
    game.seed = seed;
    game.pictureScale = 0.125f;
    Monkey monkey(game, seed);
    monkey.draws = true;
    try {
        seed % 3 == 1 ? void(game.Start()) : monkey.StartAdvanced();
        if (seed % 4 == 2) monkey.TakeOtherTables();
        for (int act = 1; monkey.SecondsPlayed() < kSessionMinutes * 60; ++act) {
            monkey.Act();
            if (act % kActsBetweenWaysHome == 0) monkey.GoHome();
        }
        monkey.GoHome();
    } catch (const std::exception& fault) {
        const std::string picture = fmt::format("{}windmark-monkey-{}.png", testing::TempDir(), seed);
        game.pictureScale = 0.4f;
        game.SavePicture(picture);
        ADD_FAILURE() << "WINDMARK_SEED=" << seed << ": " << fault.what() << '\n' << monkey.Diary() << '\n' << picture;
    }
    for (const std::string& sight : monkey.Seen()) ++sessionsThatSaw[sight];
}

TEST(Monkey, BreaksNothingAndAlwaysFindsItsWayHome) {
    std::map<std::string, int> sessionsThatSaw;
    for (int session = 0; session < Soak::Length(2, kFullSessions); ++session) {
        // Ahead of the session, so that a crash leaves its seed behind.
        fmt::print(stderr, "seed {}\n", Soak::Seed() + session);
        PlaySession(Soak::Seed() + session, sessionsThatSaw);
    }
    for (const auto& [sight, sessions] : sessionsThatSaw) fmt::print("saw {} in {}\n", sight, sessions);
}

using MonkeyFinds = LobbyFixture;

TEST_F(MonkeyFinds, APageThatLandsOnTheTaskListIsNotLeftBlurred) {
    Tap("uiTaskImg");
    NewUIManager::Instance()->AddUI("pkUILuckWheelPanel", UIMatchType::Height, UiType::Full);
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("pkUILuckWheelPanel/BtnClose"));
    EXPECT_EQ(CameraBlurEffect::Instance()->RequestCount(), 0);
}

TEST_F(MonkeyFinds, APageThatIsLeftBeforeItHasLoadedNeverOpens) {
    Pointers::SendClick(game.At("BtnEquipment"));
    Pointers::SendClick(game.At("Btn_Retrun"));
    game.Wait(1);
    EXPECT_FALSE(game.Find("pkUIEquipmentPanelNew"));
    EXPECT_TRUE(game.CanTap("Classic"));
}

}  // namespace
}  // namespace wm
