/*
 * Checks what the game reports to its analytics, attribution, user and crash services, and what it
 * asks of the device. Each test starts from a running lobby, triggers something, then reads the
 * resulting lines through Journal or searches the game's log. Skip marks the point from which the
 * journal is read, so tests call it just before the action they want to look at alone.
 */
#include <gmock/gmock.h>

#include "config/tables/ExConfig.h"
#include "frame/audio/AudioManager.h"
#include "platform/Journal.h"
#include "platform/analytics/AnalyticsTrackManager.h"
#include "platform/analytics/GameDotting.h"
#include "platform/standins/EventJournal.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

using testing::HasSubstr;
using testing::Not;

class Reporting : public testing::Test {
protected:
    // Both members exist by the time this body runs. The journal has skipped nothing yet, so a
    // test sees the events of the start too.
    Reporting() { game.StartInLobby().Wait(0.5f); }

    Driver game;
    Journal journal{game};
};

TEST_F(Reporting, OnlyTheFirstStartRegistersAndEveryEventCarriesThePlayersStanding) {
    EXPECT_EQ(journal.Names("analytics"), "reg login");
    EXPECT_EQ(journal.Names("user"), "set_once set");
    // Kept to prove below that the registration time survives a restart two days later.
    const std::string registered = GetPrefs().GetString("UserRegisterTime");

    journal.Skip();
    game.MoveClock(TimeSpan::FromDays(2));
    game.Restart();
    game.Wait(2);
    EXPECT_EQ(journal.Names("analytics"), "login");

    Profile().SetPlayerMoney(120, false);
    Profile().SetPlayerDiamond(7, false);
    Player().SetRound_pvpCount();
    Profile().ServerConfigData.UseAnalyticsTag = "test";
    journal.Skip();
    AnalyticsTrackManager::Instance()->TrackBattle(EAnalyticsEvent::end_battle, EBattleStageType::normal_pve, 4,
                                                   EBattleResult::victory, 31, true, 2);
    const auto entries = journal.Entries();
    // Stops the test here if an entry is missing, as the next lines index into the list.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["service"], "user");
    // The text is compared whole, so the order of the keys counts as well; the journal's ordered
    // JSON keeps them as written. The battle's own values come first, with the flag as 1, while
    // the shared states are the text "False".
    EXPECT_EQ(entries[1]["properties"].dump(),
              R"({"stage_type":1,"stage_id":4,"match_result":1,"match_duration":31,"is_first":1,"star":2,)"
              R"("version":"1.0.0","channel":"Android","regtime":")" +
                  registered +
                  R"(","uid":"","coin":120,"diamond":7,"sub_state":"False","ad_state":"False","tag":"test",)"
                  R"("rank_level":1,"pvp_times":1,"pvp_vtimes":0})");
}

TEST_F(Reporting, CountersAreReportedOnlyAtTheirMilestones) {
    std::string sent;
    for (int count = 1; count <= 55; ++count) {
        Player().AddGameCount();
        // The video counter stops at 5, which is no milestone, so the remaining fifty passes must
        // not report it again.
        if (count <= 5) Player().AddRVCount();
        journal.Skip();
        GameDotting::Instance()->SetAttributionDotting(EAttributionDottingType::FlagBattle);
        GameDotting::Instance()->SetAttributionDotting(EAttributionDottingType::FlagRv);
        for (const auto& entry : journal.Entries()) {
            sent += entry["event"].get<std::string>() + ' ';
            EXPECT_EQ(entry["properties"]["ConfigTag"], Profile().ServerConfigData.UseAnalyticsTag);
        }
    }
    // The number is part of the event's name. Videos report at 2 and 4, battles at each multiple
    // of five up to 50, and the battle count of 55 stays silent.
    EXPECT_EQ(sent,
              "FlagRv2 FlagRv4 FlagBattle5 FlagBattle10 FlagBattle15 FlagBattle20 FlagBattle25 FlagBattle30 "
              "FlagBattle35 FlagBattle40 FlagBattle45 FlagBattle50 ");
}

TEST_F(Reporting, TheHeartBeatsSevenSecondsAfterItsSwitchAndThenEveryFive) {
    journal.Skip();
    // Ten seconds with the switch off must not count towards the first beat.
    game.Wait(10);
    ExConfig::mData().syncSwitch = 1;
    game.Wait(6.9f);
    EXPECT_EQ(journal.Names("analytics"), "");
    // Now 12.2 seconds after the switch: beats have come at 7 and 12, and the next is not due
    // until 17.
    game.Wait(5.3f);
    EXPECT_EQ(journal.Names("analytics"), "sync sync");
}

TEST_F(Reporting, NeitherIdIsWrittenInTheClear) {
    game.ExpectError("low memory");
    game.GetWorld().LowMemory();
    game.Step();
    EXPECT_THAT(journal.Names("attribution"), HasSubstr("low_memory"));
    EXPECT_EQ(journal.Names("crash"), "error");
    for (const std::string& id : {Profile().uid, Profile().mPcAfid}) {
        // Nothing was skipped in this test, so the search covers the events of the start as well
        // as the error's.
        EXPECT_THAT(journal.Text(), Not(HasSubstr(id)));
        EXPECT_FALSE(game.Logged(id));
    }
}

TEST_F(Reporting, TheJournalStaysBounded) {
    // Each event fills a quarter of a file, so twenty make up five times the limit. Two files
    // cannot hold that, and older events have to be dropped.
    const AttributionValues bulk{{"bulk", std::string(EventJournal::kMaxFileSize / 4, 'x')}};
    for (int i = 0; i < 20; ++i)
        GameDotting::Instance()->SetAttributionDotting(EAttributionDottingType::click_next, bulk);
    for (const char* name : {"events.jsonl", "events.1.jsonl"}) {
        EXPECT_LE(std::filesystem::file_size(game.DataFolder() / name), EventJournal::kMaxFileSize);
    }
    // Names reads events.jsonl, so recent events must still be in the current file after the older
    // ones were moved.
    EXPECT_THAT(journal.Names("attribution"), HasSubstr("click_next"));
}

TEST_F(Reporting, TheDeviceVibratesOnlyWhenAllowedAndHearsOfTheLifeCycle) {
    AudioManager::Instance()->PlayVibrator(10);
    Profile().SetSetting_Shark(false);
    AudioManager::Instance()->PlayVibrator(9);
    // The two calls ask for different strengths, so their log lines can be told apart: 250 ms from
    // the first, and no 50 ms line once the setting is off.
    EXPECT_TRUE(game.Logged("Vibrate 250 ms"));
    EXPECT_FALSE(game.Logged("Vibrate 50 ms"));

    game.GetWorld().FocusChanged(false);
    EXPECT_TRUE(game.Logged("AndroidCall OnPause"));
    game.Quit();
    EXPECT_TRUE(game.Logged("AndroidCall OnDestroy"));
}

}  // namespace
}  // namespace wm
