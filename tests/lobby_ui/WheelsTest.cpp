/*
 * Spins the four prize wheels and checks that the prize under the pointer, the saved list of rows
 * and the player's holdings agree. A test that needs a known outcome writes the wheel's list into
 * the profile, then visits another wheel and returns, so that the page is opened afresh with that
 * list. After holdings are set directly the ledger is taken again, and from there on costs and
 * prizes are booked as the spins happen. Cooldowns, restarts, closed panels and odd server answers
 * are played through the same way.
 */
#include "config/tables/ExConfig.h"
#include "frame/overlays/pkUIWaittingPanel.h"
#include "lobby_ui/wheels/UILuckWheelPanel.h"
#include "net/LoopbackServer.h"
#include "support/RewardsFixture.h"

namespace wm {
namespace {

using Wheels = RewardsFixture;

TEST_F(Wheels, EachStopsOnThePrizeThatWasGrantedSpinAfterSpin) {
    Profile().SetPlayerDiamond(100, true);
    // The diamonds were set behind the ledger's back, so it is taken anew; otherwise they would
    // count as a difference.
    ledger = Ledger::OfPlayer();
    for (int wheel = 1; wheel <= 4; ++wheel) {
        OpenWheel(wheel);
        for (int spin = 0; spin < 2; ++spin) {
            // A copy, so that the comparison below is against the list as it stood before the
            // spin.
            const std::vector<int> shown = Profile().GetWheelReward(wheel);
            Tap("BtnPlay");
            // The second spin of wheel 1 is paid for with a video, while wheel 2 takes 20 diamonds
            // for each of its two spins.
            if (wheel == 1 && spin == 1) WatchVideo();
            if (wheel == 2) ledger.Add(ItemId::kDiamonds, -20);
            EXPECT_FALSE(game.CanTap("pkUILuckWheelPanel/BtnClose"));
            TakeSpinPrize(wheel);
            ExpectLedger();
            EXPECT_NE(Profile().GetWheelReward(wheel), shown);
        }
    }
}

TEST_F(Wheels, APrizeSurvivesQuittingInMidSpin) {
    OpenWheel(1);
    // With a single row in the list the outcome is certain: row 105 pays 250 coins.
    Profile().SetWheelReward(1, {105});
    OpenWheel(3);
    OpenWheel(1);
    Tap("BtnPlay", 2);
    // The game ends two seconds into the spin, before the prize is taken. The coins must be there
    // all the same, and the video icon shows that the free spin was used up.
    Restart();
    ledger.Add(ItemId::kCoins, 250);
    ExpectLedger();
    OpenWheel(1);
    EXPECT_TRUE(game.IsShown("FreeRvIcon"));
}

TEST_F(Wheels, TheFreeWheelCoolsDownAndRunsOutUntilTheNextDay) {
    ExConfig::mData().freeTurnPlateTimes = 3;
    // The value 1 appears on the button as 00:01:00, so this setting counts minutes.
    ExConfig::mData().freeTurnPlateCd = 1;
    OpenWheel(1);
    EXPECT_FALSE(game.IsShown("FreeRvIcon"));
    Tap("BtnPlay");
    TakeSpinPrize(1);

    Tap("BtnPlay");
    Tap("pkAdCard/BtnClose", 3);
    // The first spin took no video and still counts as 1, while the video closed early adds
    // nothing. Two watched videos then bring the count to the limit of 3.
    EXPECT_EQ(Profile().GetFreeWheelRvWatchCount(), 1);
    Tap("BtnPlay");
    WatchVideo();
    PrizeUnderPointer(1);
    EXPECT_EQ(game.TextOf("BtnCostText"), "00:01:00");
    TakeSpinPrize(1);
    EXPECT_TRUE(game.IsShown("ClickMask"));

    game.Wait(60);
    Tap("BtnPlay");
    WatchVideo();
    TakeSpinPrize(1);
    EXPECT_EQ(game.TextOf("BtnCostText"), "Come back tomorrow");
    ExpectLedger();

    game.MoveClock(TimeSpan::FromDays(1));
    // The clock has moved under an open page, so wheel 1 is left and opened again to show the new
    // day's state.
    OpenWheel(2);
    OpenWheel(1);
    EXPECT_EQ(game.TextOf("BtnCostText"), "Free spin");
    EXPECT_TRUE(game.IsShown("RedDot_Label_1"));
}

TEST_F(Wheels, AnUnusableListIsRedrawnBeforeItIsPaidFor) {
    // The lists hold nine rows where a wheel takes eight, a row from another wheel beside 999, and
    // a zero beside a usable row.
    const std::vector<int> lists[] = {{201, 202, 203, 204, 205, 206, 207, 208, 209}, {999, 101}, {0, 201}};
    for (const std::vector<int>& list : lists) {
        OpenWheel(3);
        Profile().SetWheelReward(2, list);
        Profile().SetPlayerDiamond(20, true);
        ledger = Ledger::OfPlayer();
        OpenWheel(2);
        // Checked before BtnPlay is tapped: the new list must be in place on opening, not after
        // the 20 diamonds are gone.
        EXPECT_EQ(Profile().GetWheelReward(2).size(), 8u);
        Tap("BtnPlay");
        ledger.Add(ItemId::kDiamonds, -20);
        TakeSpinPrize(2);
        ExpectLedger();
    }
}

TEST_F(Wheels, TooFewDiamondsLeadToTheShopAndBack) {
    // One diamond short of the price of 20.
    Profile().SetPlayerDiamond(19, true);
    OpenWheel(2);
    Tap("BtnPlay", 1);
    EXPECT_EQ(Player().PlayerDiamond, 19);
    EXPECT_TRUE(game.IsShown("pkUIShopPanel"));
    Tap("Btn_Retrun", 1);
    EXPECT_TRUE(game.IsShown("pkUILuckWheelItem2"));

    // A chance is spent before any diamonds.
    Profile().AddOneChanceToTheDiamondWheel(1);
    ledger = Ledger::OfPlayer();
    Tap("BtnPlay");
    TakeSpinPrize(2);
    ExpectLedger();
    EXPECT_EQ(Profile().GetDiaFreeWheelChance(), 0);
    Tap("pkUILuckWheelPanel/BtnClose");
    EXPECT_TRUE(game.CanTap("BtnLuckWheel"));
}

TEST_F(Wheels, OwnedGearPaysItsPriceAndNothingFliesForNoPrice) {
    for (const auto& [row, refund] : {std::pair(405, "+280"), std::pair(408, "")}) {
        // The order matters: the first pass wins the piece, and the second then wins it again
        // while it is owned.
        for (const bool isOwned : {false, true}) {
            OpenWheel(3);
            Profile().SetWheelReward(4, {row});
            OpenWheel(4);
            Tap("BtnPlay");
            const TurnplateRewardData prize = PrizeUnderPointer(4);
            ledger.Add(prize.rewardid, 1);
            EXPECT_EQ(game.TextOf("Txt_EquipmentName"), row == 405 ? "Tempest Compound" : "Sunfire");
            // For row 405 the first character of refund is '+', so pays follows isOwned: no refund
            // on the first win, "+280" on the second.
            const bool pays = isOwned && *refund;
            EXPECT_EQ(game.IsShown("Refund") ? game.TextOf("Refund") : "", pays ? refund : "");
            Tap("pkUILuckyWheelRewardPanel/BtnOK", 0.3f);
            EXPECT_EQ(game.IsShown("pkUIImgTop"), pays);
            // Lets whatever pkUIImgTop shows run out before the holdings are compared.
            game.Wait(3);
            ExpectLedger();
        }
    }
}

TEST_F(Wheels, TheRulesListEveryPrizeOfTheWheel) {
    OpenWheel(2);
    Tap("BtnRule", 1);
    const Object& rows = game.At("pkUILuckyWheelRulePanel/Content");
    // Ten rows, although the wheel itself carries eight: the rules show what can be drawn, not
    // what is on the wheel now.
    ASSERT_EQ(rows.ChildCount(), 10);
    EXPECT_EQ(rows.Child(0).At("mName").Require<Label>().ShownText(), "Gale Piercer");
    EXPECT_EQ(rows.Child(9).At("mCount").Require<Label>().ShownText(), "×300");
    Tap("pkUILuckyWheelRulePanel/BtnClose");
    EXPECT_TRUE(game.CanTap("BtnPlay"));
}

TEST_F(Wheels, AnAnswerForAClosedWheelSpinsNothing) {
    OpenWheel(1);
    game.Press(game.CenterOf("BtnPlay"));
    game.Release();
    // Makes sure that the request is still waiting when the panel goes; otherwise the test would
    // prove nothing about a late answer.
    ASSERT_EQ(pkUIWaittingPanel::Instance()->ReferenceCount(), 1);
    ASSERT_EQ(Profile().GetFreeWheelRvWatchCount(), 0);
    UILuckWheelPanel::Instance()->ReturnSelf();
    game.Wait(9);
    ExpectLedger();
    EXPECT_EQ(Profile().GetFreeWheelRvWatchCount(), 0);
    EXPECT_TRUE(game.CanTap("BtnLuckWheel"));
}

TEST_F(Wheels, AnEmptyServerTimeIsNoAnswer) {
    const LoopbackServer server([](const Peer& peer) {
        peer.ReceiveHttp();
        peer.SendHttp(R"({"act":3,"sync":""})");
    });
    game.settings.Set("account-url", server.Url());
    Restart();
    // Taken before the wheel is opened, so that an unusable answer which still moved the date
    // would show.
    const DateTime opened = Profile().GetWheelOpenDate();
    Tap("BtnLuckWheel", 0);
    game.WaitForWorker([&] { return game.IsShown("pkUISimpleCommonTips"); });
    Tap("BtnPlay", 9);
    ExpectLedger();
    EXPECT_EQ(Profile().GetWheelOpenDate(), opened);
    EXPECT_EQ(pkUIWaittingPanel::Instance()->ReferenceCount(), 0);
    // The server is a local and is destroyed before the fixture's game, so the game has to stop
    // using it first.
    game.Quit();
}

}  // namespace

}  // namespace wm
