/*
 * Runs the monkey through long random sessions and through pairs of buttons on the lobby pages,
 * and pins down two particular sequences of taps. A session catches what the monkey throws and
 * reports it with the seed, the diary and a picture, so the sessions after it still run. The pair
 * test shares one monkey among its pages, because that monkey remembers which pairs are done.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "config/tables/RewardTables.h"
#include "engine/ui/pointer/Pointers.h"
#include "frame/effects/CameraBlurEffect.h"
#include "frame/panels/NewUIManager.h"
#include "progress/modes/ModelUnlockManager.h"
#include "robustness/Monkey.h"
#include "robustness/Soak.h"
#include "support/LobbyFixture.h"

namespace wm {
namespace {

constexpr int kSessionMinutes = 10;
// 20 hours of game time in sessions of 10 minutes: 1200 / 10 = 120.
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
        // Seeds 1, 4 and 7 take the plain start, and 2, 6 and 10 the other tables. Seed 10 does
        // both, so twelve seeds in a row cover each combination. The cast gives both branches the
        // type void.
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

/// Each pair is pressed from the home page afresh, since a tap on either may lead anywhere. Rush and round matches
/// share their menu.
TEST(Monkey, PressesAnyTwoButtonsOfEachLobbyPageAtOnce) {
    // Each way is the list of taps that leads from home to a page, and the empty one is home
    // itself. The second opens a panel and closes it again to reach what lies beneath.
    const std::vector<std::vector<std::string_view>> waysToPages = {
        {}, {"Classic", "pkUIPVEShowMissionDataPanel/BtnClose"}, {"BtnEquipment"}, {"BtnShop"}, {"Rush"},
    };
    Driver game;
    Monkey monkey(game, Soak::Seed());
    game.StartInLobby();
    Player().SetPlayerLevel(LevelUpC::mLevel().Count());
    ModelUnlockManager::SetClassicUnlockState(UnLockType::Round);
    for (const auto& way : waysToPages) {
        int pairs = 0;
        for (;; ++pairs) {
            ASSERT_NO_THROW(monkey.GoHome()) << monkey.Diary();
            for (const std::string_view step : way) {
                game.WaitUntil([&] { return game.CanTap(step); });
                game.Tap(step);
                game.Wait(1);
            }
            // Asked on the page itself and before the press, since TapTwoControls falls back to
            // random pairs when none is left. Each round uses up one pair, so 4 fixed buttons take
            // 4 * 3 = 12 rounds.
            if (monkey.PairsLeft() == 0) break;
            monkey.TapTwoControls();
            game.Step(6);
        }
        EXPECT_GT(pairs, 0) << "nothing to press after " << (way.empty() ? "home" : way.front());
    }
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
    // Both clicks are sent with no step between them, so the page is left before the wait gives it
    // time to load.
    Pointers::SendClick(game.At("BtnEquipment"));
    Pointers::SendClick(game.At("Btn_Retrun"));
    game.Wait(1);
    EXPECT_FALSE(game.Find("pkUIEquipmentPanelNew"));
    EXPECT_TRUE(game.CanTap("Classic"));
}

}  // namespace
}  // namespace wm
