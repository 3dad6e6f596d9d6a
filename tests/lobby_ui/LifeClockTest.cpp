/*
 * Checks the label and countdown of the lives in the lobby by moving the game's clock instead of
 * waiting. EndFirstDay gets past the unlimited lives of a new player, Pass lets time go by with
 * the page open, and ReopenFrame lets it go by with the page closed.
 */
#include "frame/GameMain.h"
#include "frame/panels/NewUIManager.h"
#include "support/LobbyFixture.h"

namespace wm {
namespace {

/// Ten lives, of which one comes back every five minutes.
class LobbyLives : public LobbyFixture {
protected:
    void EndFirstDay() {
        // Two days are well past the 24 hours of the first day.
        game.MoveClock(TimeSpan::FromDays(2));
        Restart();
    }
    void Pass(double minutes) {
        game.MoveClock(TimeSpan::FromMinutes(minutes));
        // The countdown ticks once a second, so a little over a second lets it see the moved
        // clock.
        game.Wait(1.1f);
    }
    /// Without the last digit of the seconds, which the frames of a test use up.
    std::string Shown() const {
        std::string text = game.TextOf("BtnAddHP/Label");
        // A clock of 04:57 becomes 04:5x.
        if (game.IsShown("ClockTag")) (text += " " + game.TextOf("ClockTag")).back() = 'x';
        return text;
    }
    void ReopenFrame(float secondsClosed) {
        NewUIManager::Instance()->LobbyScene().RemoveSceneUI();
        game.Wait(secondsClosed);
        GameMain::Instance()->ChangeState(EGameStateType::Lobby);
        game.Wait(0.5f);
    }
};

TEST_F(LobbyLives, ComeBackByTheClockAlsoAcrossARestart) {
    EndFirstDay();
    EXPECT_EQ(Shown(), "10/10");
    Profile().SetPlayerLife(-9, true);
    game.Wait(1.1f);
    EXPECT_EQ(Shown(), "1/10 04:5x");
    Pass(5);
    EXPECT_EQ(Shown(), "2/10 04:5x");
    // Twelve minutes hold two periods of five, for two lives, and leave two minutes of the third,
    // so just under three remain.
    Pass(12);
    EXPECT_EQ(Shown(), "4/10 02:5x") << "an overdue tick credits every period and keeps the rest";

    // With just under three minutes left, nine give a life after three and another after eight;
    // one minute of the next period has then gone.
    game.MoveClock(TimeSpan::FromMinutes(9));
    Restart();
    EXPECT_EQ(Shown(), "6/10 03:5x");
    Pass(600);
    EXPECT_EQ(Shown(), "10/10");
    // Lives that are added may exceed the ten; only the clock stops there.
    Profile().SetPlayerLife(3, true);
    EXPECT_EQ(Shown(), "13/10");
}

TEST_F(LobbyLives, TheFirstDayRunsOnWhileTheFrameIsClosedAndThenEnds) {
    EXPECT_EQ(Shown(), "∞ 23:59:5x");
    ReopenFrame(60);
    EXPECT_EQ(Shown(), "∞ 23:58:5x");

    game.MoveClock(TimeSpan::FromDays(1) - TimeSpan::FromSeconds(5));
    Restart();
    game.Wait(6);
    EXPECT_EQ(Shown(), "10/10");
    EXPECT_FALSE(Player().IsNewPlayer);
}

TEST_F(LobbyLives, ACountdownThatNeverRanDoesNotCancelAFirstDayReportedLate) {
    EndFirstDay();
    ReopenFrame(1);
    // Four hours into the first day leave 20 of its 24.
    Player().CheckIsNewPlayer(*Player().NewPlayerSignInDate + TimeSpan::FromHours(4));
    game.Wait(2);
    EXPECT_EQ(Shown(), "∞ 19:59:5x");
}

TEST_F(LobbyLives, BoughtLivesShowTheirOwnClock) {
    EndFirstDay();
    Profile().SetThreeDaysBuyDate();
    Profile().SaveBuyThreeDaysEnergy();
    // Of the 72 hours 56 minutes are gone, which leaves 71:04 less the seconds already run.
    Pass(56);
    EXPECT_EQ(Shown(), "∞ 71:03:5x");
    Pass(72 * 60);
    EXPECT_EQ(Shown(), "10/10");
    Profile().SaveBuyInfiniteEnergy();
    EXPECT_EQ(Shown(), "∞");
}

}  // namespace
}  // namespace wm
