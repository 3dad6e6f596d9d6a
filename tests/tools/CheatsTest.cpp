/*
 * Opens the lobby's cheat panel with taps, as a player would, then reads the effect of its buttons
 * from the profile, the stage progress, the preferences and a battle. The fixture sets the debug
 * setting before the lobby starts and leaves the panel open, so a test can tap its buttons at
 * once.
 */
#include <gtest/gtest.h>

#include "battle/modes/SoloModel.h"
#include "config/tables/StageTables.h"
#include "frame/GameDataCenter.h"
#include "progress/SaveManager.h"
#include "progress/stages/StageInforManager.h"
#include "progress/stages/StageMapUnlockManager.h"
#include "support/Archer.h"

namespace wm {
namespace {

class Cheats : public testing::Test {
protected:
    Cheats() {
        game.settings.Set("debug", "true");
        game.StartInLobby().Wait(2);
        game.Tap("BtnGM");
        game.Wait(0.5f);
    }

    void Enter(std::string_view input, std::string_view text) {
        game.Tap(input);
        game.Type(text);
    }

    Driver game;
};

// The last case would double to 4,000,000,000, which no int holds, so the count must stop at
// 2,147,483,647.
TEST_F(Cheats, DoublingStartsAtOneAndStopsAtTheLargestCount) {
    for (const auto& [before, after] : {std::pair(0, 1), {5, 10}, {2'000'000'000, std::numeric_limits<int>::max()}}) {
        Profile().SetPlayerMoney(before, false);
        Profile().SetPlayerDiamond(before, false);
        // Life is set by a difference, so the present count is subtracted to land on the wanted
        // one.
        Profile().SetPlayerLife(before - Player().NowHP(), false);
        for (const char* button : {"BtnDoubleCoin", "BtnDoubleDiamond", "BtnDoubleLive"}) game.Tap(button);
        EXPECT_EQ(std::tuple(Player().PlayerMoney, Player().PlayerDiamond, Player().NowHP()),
                  std::tuple(after, after, after));
    }
}

TEST_F(Cheats, StagesAreWonUpToTheClampedPlace) {
    const int lastChapter = MapStarsC::GetMapsCount();
    int stages = 0;
    for (const MapStarsData& chapter : MapStarsC::mMaps().Rows()) stages += chapter.mapStageNumber;

    game.Tap("BtnUnlockStage");
    EXPECT_EQ(StageInforManager::GetPlayerStarCountTotul(), 0);
    // Chapter 99 is clamped to the last one, where stages 1 and 2 get three stars each: 6 there
    // and 6 in total, so no other chapter gained stars.
    Enter("Txt_UnLockMap", "99");
    Enter("Txt_UnlockStage", "2");
    game.Tap("BtnUnlockStage");
    EXPECT_EQ(StageInforManager::GetPlayerStarCountByMapID(lastChapter), 6);
    EXPECT_EQ(StageInforManager::GetPlayerStarCountTotul(), 6);

    game.Tap("BtnUnlockAllStage");
    EXPECT_EQ(StageInforManager::GetPlayerStarCountTotul(), 3 * stages);
    EXPECT_TRUE(StageMapUnlockManager::GetUnLockStageMapByID(lastChapter));
}

TEST_F(Cheats, TheSwitchesDoWhatTheySay) {
    // BtnIP takes its address from the stage field, so it must be typed before the tap.
    Enter("Txt_UnlockStage", "10.0.0.1");
    for (const char* button :
         {"BtnExp1", "BtnExp2", "BtnUnlockLocalTime", "BtnNewPlayer", "pkUIGMPanel/BtnWheel", "BtnIP"})
        game.Tap(button);
    EXPECT_EQ(Player().GetPlayerLevel(), 12);
    EXPECT_EQ(game.TextOf("BtnUnlockLocalTime/Label"), "本地时间 True");
    EXPECT_FALSE(Player().HasUnlimitedLives());
    EXPECT_TRUE(GameDataCenter::Instance()->IsGMWheelPlay && !game.Find("pkUIGMPanel/BtnWheel"));
    EXPECT_EQ(Profile().debugProxyAddress, "10.0.0.1");
    game.Tap("BtnRestart");
    EXPECT_TRUE(GetPrefs().All().empty());
}

TEST_F(Cheats, TheBattleCheatsReachTheShot) {
    for (const char* toggle : {"BtnInfinite", "BtnDoubleScore", "BtnNoWind", "BtnGMClose"}) game.Tap(toggle);
    Archer archer(game);
    archer.Enter(1101);
    archer.Model().ChangeWind(8);
    EXPECT_EQ(archer.Model().CurWindOffset(), Vec3());
    // Misses one arrow more than the stage's Condition, and the next shot must still score.
    for (int arrow = 0; arrow <= archer.Model().PveStageData().Condition; ++arrow) archer.Miss();
    EXPECT_EQ(archer.Shoot(*archer.BestFace()), 20);
}

}  // namespace
}  // namespace wm
