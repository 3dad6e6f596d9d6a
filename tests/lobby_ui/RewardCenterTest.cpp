/*
 * Checks what the reward windows pay: the two sign-in calendars, the coin offers, the daily popups
 * and the gift box. The ledger holds what the player should own; a test adds the expected prizes
 * to it, and ExpectLedger compares it with what the player really has. Moving the clock stands in
 * for the days and hours between rewards.
 */
#include "frame/GameDataCenter.h"
#include "frame/effects/CameraBlurEffect.h"
#include "frame/panels/NewUIManager.h"
#include "progress/daily/ForcedPopupManager.h"
#include "progress/daily/SignInManager.h"
#include "progress/modes/ModelUnlockManager.h"
#include "support/RewardsFixture.h"
#include "widgets/dialogs/UIGiftAlertPanel.h"

namespace wm {
namespace {

class RewardCenter : public RewardsFixture {
protected:
    // A refusal shows a tip and pays nothing; the tap on its button fails the test if no tip
    // comes.
    void ExpectRefusal(std::string_view button) {
        Tap(button);
        Tap("pkUICommonTipPanel/BtnOK");
        ExpectLedger();
    }
};

TEST_F(RewardCenter, AClockTurnedBackPaysNoSignInTwice) {
    Tap("BtnReward");
    Tap("sevenDayButton");
    ExpectRefusal("Day2");
    Tap("Day1");
    ConfirmPrize();
    Tap("Views/SignInPanel/signInButton");
    ConfirmPrize();
    // The first of the seven days pays 200 and the first day of the month 100; each calendar pays
    // on its own.
    ledger.Add(ItemId::kCoins, 200 + 100);

    // The moves add up: the same day, the day before, and the same day again. A new day is not
    // reached, so nothing is due.
    for (const double days : {0, -1, 1}) {
        game.MoveClock(TimeSpan::FromDays(days));
        Restart();
        Tap("BtnSignIn");
        ExpectRefusal("Views/SignInPanel/signInButton");
        Tap("sevenDayButton");
        ExpectRefusal("pkUISignInPanel/signInButton");
    }
}

TEST_F(RewardCenter, TheSeventhDayShowsAllThatItPaidAndEndsTheCalendar) {
    // The index counts from 0, so 6 is the seventh day.
    GetPrefs().SetInt(SignInManager::kSevenDayIndexKey, 6);
    // The prize is already owned, so the seventh day pays its refund of 100 diamonds instead.
    Player().UnlockEquipmentSaveData.AddUnlockEquipment(22005);
    Tap("BtnSignIn");
    Tap("Views/SignInPanel/signInButton");
    ConfirmPrize();
    // The prize of the month is not the subject here, so the ledger starts afresh after it.
    ledger = Ledger::OfPlayer();

    Tap("sevenDayButton");
    Tap("pkUISignInPanel/doubleToggl");
    Tap("pkUISignInPanel/signInButton");
    WatchVideo();
    EXPECT_EQ(game.TextOf("Refund"), "+100");
    EXPECT_EQ(game.TextOf("Extra"), "+500");
    ConfirmPrize();
    ledger.Add(ItemId::kDiamonds, 100);
    ledger.Add(ItemId::kCoins, 500);

    game.MoveClock(TimeSpan::FromDays(1));
    // A new day has come, but the seven-day calendar is over.
    ExpectRefusal("pkUISignInPanel/signInButton");
    EXPECT_FALSE(RewardCenterManager::canSevenDaySignIn());
}

TEST_F(RewardCenter, TheMonthScrollsToTheDayThatIsDue) {
    // Near the end of the list, where the due day is visible only if the window scrolls to it.
    GetPrefs().SetInt(SignInManager::kDailyIndexKey, 29);
    for (const bool isFirstOpening : {true, false}) {
        Tap(isFirstOpening ? "BtnSignIn" : "BtnReward", 1);
        Tap("signInTab");
        EXPECT_TRUE(game.IsShown("scrollView/SigningImage"));
        Tap("pkUIRewardPanel/BtnClose");
    }
}

TEST_F(RewardCenter, ASkippedVideoPaysThePlainRewardOnly) {
    Tap("BtnSignIn");
    Tap("Views/SignInPanel/doubleToggl");
    Tap("Views/SignInPanel/signInButton");
    // Closing the video early forfeits the doubling but not the 100 coins.
    Tap("pkAdCard/BtnClose", 2);
    ConfirmPrize();
    ledger.Add(ItemId::kCoins, 100);

    Tap("coinButton");
    // The video offers are taken in order, so this one starts nothing while offer 1 is still due.
    TapCoinOffer(2);
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("pkAdCard"));
    TapCoinOffer(1);
    Tap("pkAdCard/BtnClose", 3);
    // A skipped video does not move on to the next offer.
    EXPECT_EQ(Profile().Reward_AD_Index, 1);

    TapCoinOffer(0);
    Tap("WatchButton");
    Tap("pkAdCard/BtnClose", 4);
    ledger.Add(ItemId::kCoins, 60);
    // The free offer has just been taken, so another tap must add nothing to the 60 coins.
    TapCoinOffer(0);
    ExpectLedger();
    EXPECT_EQ(game.TextOf("FreeView/FreeTitleLabel"), "More free coins in");
}

TEST_F(RewardCenter, TheOffersReturnWhileTheWindowStandsOpen) {
    Tap("BtnReward");
    TapCoinOffer(0);
    Tap("CloseOffer", 3);
    TapCoinOffer(1);
    WatchVideo();
    Tap("CoinButton", 3);
    EXPECT_FALSE(CoinOffer(1).At("VideoView").IsActive());

    game.MoveClock(TimeSpan::FromHours(14));
    // The window is not reopened: its own tick has to bring both offers back.
    game.Wait(1.1f);
    EXPECT_TRUE(CoinOffer(0).At("FreeAnimateImage").IsActive());
    EXPECT_TRUE(CoinOffer(1).At("videoAnimateObject").IsActive());
}

TEST_F(RewardCenter, TheDailyPopupsFollowOneAnotherHoweverOftenCloseIsTapped) {
    Player().SetPlayerLevel(3);
    // Marked as unlocked beforehand, so that the new level does not start an unlocking show.
    ModelUnlockManager::SetClassicUnlockState(UnLockType::Round);
    ForcedPopupManager::TempClose() = false;
    GameDataCenter::Instance()->IsPopupToModelChoosePanel = true;
    game.MoveClock(TimeSpan::FromDays(1));
    Tap("BtnShop");
    Tap("Btn_ModeChoose", 1);
    ASSERT_TRUE(game.IsShown("pkUISignInPanel"));
    // Both taps go to the same place, and the second must not close the popup that follows the
    // first.
    const Vec2 close = game.CenterOf("pkUIRewardPanel/BtnClose");
    game.TapAt(close);
    game.TapAt(close);
    game.Wait(1);
    ASSERT_TRUE(game.IsShown("BtnGrid"));
    Tap("pkUIRewardPanel/BtnClose", 1);
    ASSERT_TRUE(game.IsShown("pkUILuckWheelItem1"));
    Tap("pkUILuckWheelPanel/BtnClose");
    EXPECT_TRUE(game.IsShown("BtnLuckWheel"));
    EXPECT_EQ(CameraBlurEffect::Instance()->RequestCount(), 0);
}

TEST_F(RewardCenter, AGiftBoxShowsThreeRewardsAndGrantsNone) {
    int closed = 0;
    NewUIManager::Instance()->AddUI("pkUIGiftAlertPanel", UIMatchType::THeight, UiType::Top,
                                    [&](UIGiftAlertPanel& gift) {
                                        gift.Init("", 2);
                                        gift.CallBackAction = [&] { ++closed; };
                                    });
    // The three rewards appear one after another and need this long.
    game.Wait(4);
    EXPECT_EQ(game.TextOf("Rewards/First/numberText"), "600");
    EXPECT_EQ(game.TextOf("Rewards/Second/numberText"), "Hawk Feather");
    EXPECT_EQ(game.TextOf("Rewards/Third/numberText"), "20");
    Tap("pkUIGiftAlertPanel/closeButton");
    EXPECT_EQ(closed, 1);
    // The box only displays its rewards, so the player's holdings stay as they were.
    ExpectLedger();
}

}  // namespace

}  // namespace wm
