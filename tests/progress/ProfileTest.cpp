/*
 * Checks that the profile keeps its values across a restart and that lives follow their rules of
 * recovery and unlimited play. Profile() and Player() are the ways in, and GetPrefs() shows the
 * text or number that lands in the store. Restart loads that store again, so a value that lived in
 * memory alone is lost there. The tests of lives move the clock or pass in a server time, because
 * what they check depends on how much time has gone by.
 */
#include "config/tables/ConstConfig.h"
#include "config/tables/WheelTables.h"
#include "progress/daily/TasksManager.h"
#include "progress/modes/ModelUnlockManager.h"
#include "progress/stages/StageInforManager.h"
#include "progress/stages/StageMapUnlockManager.h"
#include "support/ProfileFixture.h"

namespace wm {
namespace {

using testing::ElementsAre;
using ProfileStore = ProfileFixture;
using Lives = ProfileFixture;

TEST_F(ProfileStore, SurvivesARestartKeyForKey) {
    Profile().SetPlayerMoney(1234, false);
    Profile().SetPlayerDiamond(56, false);
    Profile().SetPlayerMaximumLife(10);
    Profile().SetPlayerLife(-3, false);
    Profile().SaveChangeName("First");
    // Holds both kinds of quotes, a semicolon and a character outside ASCII, which break a store
    // that pastes values into statements or splits them carelessly.
    Profile().SetPlayerName("Robin's; \"名\"");
    Profile().SetPlayerFace(7);
    Profile().SaveUid("u-1");
    Profile().PassTutorial(ETutorialStageType::PVE);
    Profile().SetSetting_Sound(false);
    Profile().SavePlayerLanguages(SystemLanguage::Thai);
    Profile().SetWheelRewardInTheFirstTime();
    Profile().SaveFreeWheelTimeCount(Now());
    Profile().SetRewardADIndex(3);
    Player().SetPlayerLevel(4);
    Player().SetPlayerNowEXP(17);
    Player().AddGameCount();
    Player().SetRound_pvpWinCount();
    Player().UnlockEquipmentSaveData.AddUnlockEquipment(21003);
    Profile().SetPlayerNowChooseBow(21003);
    // Lent and not bought: after the restart the arrow must be the free one again, unlike the bow
    // chosen above.
    Player().TryEquipment(22004);
    StageInforManager::SetStageStar(1, 2, true);
    StageMapUnlockManager::SetPlayerLastPlayMapID(2);
    ModelUnlockManager::SetClassicUnlockState(UnLockType::Round);
    TasksManager::Instance().AlterTasks(TaskKind::RoundMatch);
    // Taken before the restart, so the comparison also fails if loading itself rewrites, adds or
    // drops a key.
    const Prefs::Values stored = GetPrefs().All();
    // The prizes are drawn, not fixed, so they have to be noted here to be recognised later.
    const std::vector<int> wheel = Profile().GetWealthyWheelReward();
    const std::string spin = Now().ToString();

    // Without this hour, a time wrongly set to the present while loading could pass for the stored
    // one.
    game.MoveClock(TimeSpan::FromHours(1));
    Restart();

    EXPECT_EQ(GetPrefs().All(), stored);
    EXPECT_EQ(Player().PlayerMoney, 1234);
    EXPECT_EQ(Player().PlayerDiamond, 56);
    // Raising the maximum by 10 did not fill the lives, and neither did the hour: the loss of 3 is
    // still counted from basicHP.
    EXPECT_EQ(Player().NowHP(), ConstConfig::mData().basicHP - 3);
    EXPECT_EQ(Player().GetPlayerMaximumLife(), ConstConfig::mData().basicHP + 10);
    EXPECT_EQ(Profile().GetPlayerName(), "Robin's; \"名\"");
    EXPECT_EQ(Profile().GetPlayerFace(), "Face/7");
    EXPECT_EQ(Profile().uid, "u-1");
    EXPECT_TRUE(Profile().IsPassTutorialPVE && Profile().Setting_Music && !Profile().Setting_Sound);
    EXPECT_EQ(Profile().GetPlayerLanguages(), SystemLanguage::Thai);
    EXPECT_EQ(Profile().GetWealthyWheelReward(), wheel);
    EXPECT_EQ(Profile().GetFreeWheelTimeCount().ToString(), spin);
    EXPECT_EQ(Profile().Reward_AD_Index, 3);
    EXPECT_EQ(Player().PlayerLevel, 4);
    EXPECT_EQ(Player().PlayerNowEXP, 17);
    EXPECT_EQ(Player().gameCount() + Player().GetRound_pvpWinCount(), 2);
    EXPECT_TRUE(Player().UnlockEquipmentSaveData.CheckEquipmentHas(21003));
    EXPECT_EQ(Player().NowChooseBow(), 21003);
    EXPECT_EQ(Player().NowChooseArrow(), ConstConfig::mData().freeArrow) << "a lent piece is not kept";
    EXPECT_EQ(StageInforManager::GetStageStar(1), 2);
    EXPECT_EQ(StageMapUnlockManager::GetPlayerLastPlayMapID(), 2);
    EXPECT_TRUE(ModelUnlockManager::GetModelUnlock(UnLockType::Round));
    EXPECT_EQ(GetPrefs().GetString("Task3"), "1\tUndone");
}

TEST_F(ProfileStore, AGarbledValueIsLoggedAndReadsAsAbsent) {
    for (const char* key :
         {"HPRecoveTime", "IsNewPlayer", "BuyThreeDaysEnergyDate", "UnlockList", "ClassicStageInformation",
          "PlayerUnlockStageSaveTag", "LuckyWheelReward", "Reward_AD_LastDate", "PlayerLanguages", "Task2",
          "RateUsLastDay", "TryEquipmentLastDate", "PvpLimitStorage3001"}) {
        // One text with the separators of several formats: slash, underscore, bar, comma,
        // semicolon and tab. It begins like a date, so a reader that stops at the first good part
        // would accept it.
        GetPrefs().SetString(key, "3/1/2027_x|,;\t_");
        // Announced before the restart, because the values are read and logged from then on.
        game.ExpectError(fmt::format("\"{}\" is garbled", key));
    }
    // Words where a number belongs: here the type is wrong and not the format.
    GetPrefs().SetString("PlayerMoney", "plenty");
    game.ExpectError("\"PlayerMoney\" is garbled");
    Restart();

    EXPECT_EQ(Player().PlayerMoney, 0);
    EXPECT_EQ(Player().GetStrHPRecoveTime(), "");
    EXPECT_FALSE(Player().HasUnlimitedLives());
    EXPECT_TRUE(Player().UnlockEquipmentSaveData.CheckEquipmentHas(ConstConfig::mData().freeAim));
    EXPECT_EQ(StageInforManager::GetStageStar(1), 0);
    EXPECT_TRUE(StageMapUnlockManager::GetUnLockStageMapByID(1));
    EXPECT_THAT(Profile().GetFreeWheelReward(), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(Profile().GetPlayerLanguages(), SystemLanguage::English);
    // Read from the store itself: the garbled text has been replaced there, not merely ignored.
    EXPECT_EQ(GetPrefs().GetString("Task2"), "0\tUndone");
    EXPECT_EQ(Profile().mPlayerPvpLimitStorage.GetPlayerPvpLimitInfo(3001).EnCode(), "3001|0|0|0|0");
}

TEST_F(ProfileStore, EachWheelIsDrawnFromItsOwnPrizes) {
    Profile().SetWheelRewardInTheFirstTime();
    for (int wheel = 1; wheel <= 4; ++wheel) {
        const std::vector<int> ids = Profile().GetWheelReward(wheel);
        EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 8u);
        // The ids are also positions in the prize table, so each one leads straight to the wheel
        // its prize belongs to.
        for (int id : ids) EXPECT_EQ(TurnplateRewardC::mTurnplateRewardDatas()[id].turnplate_type, wheel);
    }
}

TEST_F(ProfileStore, TheLatestVersusMatchWeighsOneHalf) {
    PvpLimitFiledStorage& rush = Profile().mPlayerPvpLimitStorage;
    rush.SetPvpLimitStorage(3001, 99, 9, true);
    EXPECT_FALSE(GetPrefs().Has("PvpLimitStorage3001")) << "the field was never set up";
    // Asking for a field sets it up. Results for a field that was never asked for are dropped, as
    // the call above shows.
    rush.GetPlayerPvpLimitInfo(3001);
    rush.SetPvpLimitStorage(3001, 50, 6, true);
    rush.SetPvpLimitStorage(3001, 71, 8, false);
    // Two matches, one of them won. The first is taken as it is, not halved against zero; then (50
    // + 71) / 2 = 60.5 and (6 + 8) / 2 = 7.
    EXPECT_EQ(GetPrefs().GetString("PvpLimitStorage3001"), "3001|2|60.5|7|1");

    Profile().mPlayerPvpRoundStorage.GetPlayerPvpLimitInfo(4001);
    Profile().mPlayerPvpRoundStorage.SetPvpRoundStorage(4001, 7.5f, true);
    // NaN would spoil every later average. The match is counted, but the average stays at 7.5.
    Profile().mPlayerPvpRoundStorage.SetPvpRoundStorage(4001, NAN, false);
    Restart();
    EXPECT_EQ(Profile().mPlayerPvpRoundStorage.GetPlayerPvpLimitInfo(4001).EnCode(), "4001|2|7.5|1|0");
}

TEST_F(ProfileStore, CarriesACountdownUntilItIsTakenBack) {
    EXPECT_FALSE(Profile().GetTimer());
    Profile().SetMainPanelTimerCount(TimeSpan::FromSeconds(60));
    game.Wait(4.5f);
    // Of the 55.5 seconds left, 55 are given. Reading also ends the countdown, so the same value
    // comes back two seconds later.
    EXPECT_EQ(Profile().GetTimer(), TimeSpan::FromSeconds(55));
    game.Wait(2);
    EXPECT_EQ(Profile().GetTimer(), TimeSpan::FromSeconds(55));
}

TEST_F(Lives, EveryChangeBelowTheMaximumRestartsTheRecovery) {
    const auto clockChanges = Count(Profile().ChangeTopTimeCount);
    const auto fills = Count(Profile().LivesFull);
    Profile().SetPlayerLife(-2, true);
    EXPECT_EQ(*clockChanges, 1);

    game.MoveClock(TimeSpan::FromMinutes(2));
    // Still one life short of the maximum: the recovery starts over from now, but nobody is told
    // of a change of the clock.
    Profile().SetPlayerLife(1, true);
    const std::string restarted = Now().ToString();
    EXPECT_EQ(Player().GetStrHPRecoveTime(), restarted);
    EXPECT_EQ(*clockChanges, 1);

    game.MoveClock(TimeSpan::FromMinutes(2));
    // A gift may exceed the maximum: with a maximum of 5 the lives go 5, 3, 4, 9. Reaching it
    // reports both events once and leaves the old recovery time alone.
    Profile().SetPlayerLife(5, true);
    EXPECT_EQ(Player().NowHP(), Player().GetPlayerMaximumLife() + 4);
    EXPECT_EQ(Player().GetStrHPRecoveTime(), restarted);
    EXPECT_EQ(*clockChanges, 2);
    EXPECT_EQ(*fills, 1);
}

TEST_F(Lives, TheThreeDayWindowExtendsAndIgnoresAClockTurnedBack) {
    Profile().SaveBuyThreeDaysEnergy();
    PassDays(1);
    Profile().SaveBuyThreeDaysEnergy();
    // Bought on day 0 and again on day 1: the second three days are added to the first end, day 3,
    // which gives day 6, five days from now.
    EXPECT_EQ(Player().GetPlayerThreeDaysEnergyEndDate().ToString(), (Now() + TimeSpan::FromDays(5)).ToString());
    // Day 0.5 lies before the latest purchase, so nothing is unlimited. The window itself survives
    // and holds again on day 5.5.
    PassDays(-0.5);
    EXPECT_FALSE(Player().HasUnlimitedLives());
    PassDays(5);
    EXPECT_TRUE(Player().HasUnlimitedLives());

    // Nothing asks about the lives between the end of the window and the new purchase, so the old
    // end is still stored when it is extended.
    PassDays(10);
    Profile().SaveBuyThreeDaysEnergy();
    EXPECT_TRUE(Player().HasUnlimitedLives()) << "a window that ran out unnoticed takes nothing from the next";
    PassDays(3);
    EXPECT_FALSE(Player().HasUnlimitedLives());
}

TEST_F(Lives, ANewPlayersFirstDayLastsTwentyFourHoursOfServerTime) {
    const DateTime registered = DateTime::From(2030, 1, 1, 12);
    Player().SetNewPlayerNoLimitLife(registered);
    Restart();
    EXPECT_FALSE(Player().HasUnlimitedLives()) << "the server has not answered yet";
    // The server's time is passed in and the device's clock plays no part: 20 of the 24 hours are
    // gone, so 4 remain.
    Player().CheckIsNewPlayer(registered + TimeSpan::FromHours(20));
    EXPECT_TRUE(Player().HasUnlimitedLives());
    EXPECT_EQ(Player().GetNewPlayerRemindTimeCount(), TimeSpan::FromHours(4));
    Player().CheckIsNewPlayer(registered + TimeSpan::FromHours(24.01));
    EXPECT_FALSE(Player().HasUnlimitedLives());
}

}  // namespace
}  // namespace wm
