/*
 * Checks what opens stages, maps and modes, and how an unlock is announced. Stars earned on stages
 * open the next stage and, added up, the next map; the player's level opens modes. Most tests work
 * on the profile alone, while the one that follows an announcement runs the lobby.
 * ForcedPopupManager::TempClose links the last part together: an announcement sets it to hold the
 * daily popups back, and it is cleared afterwards.
 */
#include "config/tables/ConstConfig.h"
#include "config/tables/ExConfig.h"
#include "progress/daily/ForcedPopupManager.h"
#include "progress/modes/ModelUnlockManager.h"
#include "progress/stages/StageInforManager.h"
#include "progress/stages/StageMapUnlockManager.h"
#include "support/ProfileFixture.h"

namespace wm {
namespace {

using namespace StageInforManager;
using namespace StageMapUnlockManager;
using Stars = ProfileFixture;
using Modes = ProfileFixture;

// Raises the sum to the given total and does not add to it. For 7 stars the stages get 3, 3 and 1;
// a later call for 8 leaves the first two at 3 and raises the third to 2.
void EarnStars(int total) {
    for (int stage = 0; GetPlayerStarCountTotul() < total; ++stage) {
        // Counts stages from zero with 20 to a map: stage 19 is position 20 of map 1, and stage 20
        // is position 1 of map 2. A result below zero, as for a locked stage, counts as no stars.
        const int stageID = GetStageIDByIndex(stage % 20 + 1, stage / 20 + 1);
        SetStageStar(stageID, std::min(3, std::max(GetStageStar(stageID), 0) + total - GetPlayerStarCountTotul()),
                     true);
    }
}

TEST_F(Stars, OnlyABetterResultIsKeptAndOpensTheNextStage) {
    SetStageStar(1, 0, true);
    EXPECT_EQ(GetStageStar(2), kLocked);
    SetStageStar(1, 2, true);
    SetStageStar(2, 1, true);
    SetStageStar(1, 1, true);
    EXPECT_EQ(GetStageStar(1), 2);
    SetStageStar(1, 3, true);
    // With false the result is stored but the next stage stays closed: the second map's part of
    // the text ends after 1_2.
    SetStageStar(GetStageIDByIndex(1, 2), 2, false);

    EXPECT_EQ(GetPrefs().GetString("ClassicStageInformation"), "1_3,2_1,3_0,;1_2,;1_0,;1_0,;1_0,;1_0,;");
    EXPECT_EQ(GetMaxUnlockStageID(1), 3);
    // Maps count from zero here, but from one in the line above.
    EXPECT_EQ(GetPlayerStarCountByMapID(0), 4);
    EXPECT_EQ(GetPlayerStarCountTotul(), 6);
}

TEST_F(Stars, TheLastPositionOfAMapBelongsToThatMap) {
    // Fixes the size of a map for the numbers below. Stage 20 is the edge: plain division would
    // put it at position 0 of map 2.
    ConstConfig::mData().maximumMapLevels = 20;
    for (const auto& [stage, map, position] : {std::tuple(20, 1, 20), {21, 2, 1}, {40, 2, 20}}) {
        EXPECT_EQ(GetMapIDByStageID(stage), map);
        EXPECT_EQ(GetIndexByStageID(stage), position);
        EXPECT_EQ(GetStageIDByIndex(position, map), stage);
    }
}

TEST_F(Stars, TheCostsOfMapsAddUp) {
    const auto unlocks = Count(Player().PlayerUnlockStageMapSaveData.UnlockAction);
    const int second = MapStarsC::GetDataById(2).unlockStarNumber;
    EarnStars(second - 1);
    SetUnLockStageMapByID(2);
    EXPECT_FALSE(GetUnLockStageMapByID(2));
    EarnStars(second);
    SetUnLockStageMapByID(2);
    // The refused attempt one star short must not have raised the event.
    EXPECT_EQ(*unlocks, 1);
    EXPECT_EQ(GetPrefs().GetString("PlayerUnlockStageSaveTag"), "1_1,2_1,3_0,4_0,5_0,6_0,");
    // The threshold is a sum, so stars are not used up: with costs of 10 and 15 the third map
    // opens at 25.
    EXPECT_EQ(CheckCostStar(3), second + MapStarsC::GetDataById(3).unlockStarNumber);
}

TEST_F(Stars, AChapterAddedSinceTheProfileWasSavedCanBeUnlocked) {
    GetPrefs().SetString("PlayerUnlockStageSaveTag", "1_1,2_1,");
    Restart();
    // The stored text has no entry for map 3, so the unlock has to create one instead of changing
    // it.
    EarnStars(CheckCostStar(3));
    SetUnLockStageMapByID(3);
    EXPECT_TRUE(GetUnLockStageMapByID(3));
}

TEST_F(Modes, AThresholdOfZeroOpensAModeAndThoseBeforeItSilently) {
    ExConfig::mData().unlockRound = 0;
    // False means there is nothing to announce, although the call has just opened two modes.
    EXPECT_FALSE(ModelUnlockManager::CheckModelUnLock());
    EXPECT_TRUE(ModelUnlockManager::GetModelUnlock(UnLockType::Classic));
    EXPECT_TRUE(ModelUnlockManager::GetModelUnlock(UnLockType::Round));
    EXPECT_FALSE(ModelUnlockManager::GetModelUnlock(UnLockType::Rush));
    EXPECT_FALSE(ForcedPopupManager::TempClose());
}

TEST_F(Modes, ANewMarkShowsFromTheModesLevelUntilItIsSeen) {
    const auto showsRush = [] { return Player().PlayerModelPanelRedDotSaveData.CheckPlayCount(UnLockType::Rush); };
    EXPECT_FALSE(showsRush());
    Player().SetPlayerLevel(ExConfig::mData().unlockRush);
    EXPECT_TRUE(showsRush());
    Player().PlayerModelPanelRedDotSaveData.SetPvpFastState();
    Restart();
    EXPECT_FALSE(showsRush());
}

TEST(ModeUnlock, AModeThatHasBecomeReachableLeadsToTheModePageBehindAFlash) {
    Driver game;
    game.StartInLobby();
    Player().SetPlayerLevel(ExConfig::mData().unlockRound);
    // Starts on another page, so that the last wait can end only by a real change of page.
    GameDataCenter::Instance()->NowMainMode = MainMenuType::PVEArenaGame;

    ASSERT_TRUE(ModelUnlockManager::CheckModelUnLock());
    EXPECT_EQ(GameDataCenter::Instance()->LevelUnLockType, UnLockType::Round);
    EXPECT_TRUE(ForcedPopupManager::TempClose());
    game.WaitUntil([&] { return game.Find("pkUIImgFlashPanel"); });
    game.WaitUntil([] { return GameDataCenter::Instance()->NowMainMode == MainMenuType::Mode; });
}

TEST_F(Modes, DailyPopupsComeBackOnceAVersusUnlockHasBeenShown) {
    ForcedPopupManager::TempClose() = true;
    ModelUnlockManager::SetClassicUnlockState(UnLockType::Round);
    ForcedPopupManager::ForcedPopup();
    EXPECT_FALSE(GetPrefs().Has("PopupLuckWheelPanel")) << "nothing covers the unlock itself";
    // The unlock was already marked as shown, so the hold is released, but after the call and not
    // within it.
    game.Step(2);
    EXPECT_FALSE(ForcedPopupManager::TempClose());
}

}  // namespace
}  // namespace wm
