/*
 * Plays 31 days of rewards and purchases through the screens while a ledger books what the config
 * tables promise for each step. Every helper taps first and then adds the expected amount, so the
 * wallet and the ledger should agree once a day's round is done. The day's number alone decides
 * which variants are tried, which makes each run the same and spreads doubled rewards, videos,
 * wheels and products over the month.
 */
#include "config/language/StrUtil.h"
#include "config/tables/ConstConfig.h"
#include "config/tables/RewardTables.h"
#include "config/tables/ShopTables.h"
#include "config/tables/SignInRewardC.h"
#include "frame/util/NumberManager.h"
#include "support/RewardsFixture.h"

namespace wm {
namespace {

class MonthOfRewards : public RewardsFixture {
protected:
    /// A start like any player's, daily pop-ups and all.
    void StartAgain() {
        game.Restart();
        game.WaitForState(EGameStateType::LobbyFinish);
        game.Wait(1);
        EXPECT_TRUE(game.IsShown("pkUILuckWheelPanel"));
        CloseDailyPopup();
    }

    void CloseDailyPopup() {
        if (game.IsShown("pkUILuckWheelPanel")) Tap("pkUILuckWheelPanel/BtnClose");
    }

    void SignIn(std::string_view calendar, bool doubled) {
        const std::string toggle = fmt::format("{}/doubleToggl", calendar);
        // The toggle is tapped only when it differs from what is wanted, as a tap on a matching
        // one would turn it the wrong way.
        if (game.IsShown(toggle + "/On") != doubled) Tap(toggle, 0);
        Tap(fmt::format("{}/signInButton", calendar));
        if (doubled) WatchVideo();
        ConfirmPrize();
    }

    void TakeSignIns(int day) {
        // True on days 1, 4, 7 and so on, for both calendars.
        const bool doubled = day % 3 == 1;
        if (day <= 7) {
            Tap("sevenDayButton");
            SignIn("pkUISignInPanel", doubled);
            const SevenDaySignInData& row = SevenDaySignInRewardC::mRewards()[day];
            ledger.Add(row.rewardId, row.rewardNumber);
            // In the seven-day calendar, doubling adds a second reward from the row, with
            // reward_2Icon booked as its amount. The monthly calendar below multiplies the same
            // reward by two instead.
            if (doubled) ledger.Add(row.reward_2Id, row.reward_2Icon);
        } else {
            EXPECT_FALSE(game.IsShown("sevenDayButton"));
            Tap("signInTab");
        }
        SignIn("Views/SignInPanel", doubled);
        // Rows run from 1 to 30 and then start again: day 30 takes row 30, day 31 takes row 1.
        const SignInRewardData& row = SignInRewardC::mRewards()[(day - 1) % 30 + 1];
        ledger.Add(row.rewardID, row.rewardNumber * (doubled ? 2 : 1));
    }

    void TakeCoins(int day) {
        Tap("coinButton");
        TapCoinOffer(0);
        // Every fourth day the offer is raised by a video, and rvAward is booked in place of
        // award, not on top of it.
        const bool raised = day % 4 == 0;
        Tap(raised ? "WatchButton" : "CloseOffer");
        if (raised) {
            WatchVideo();
            Tap("CoinButton");
        }
        ledger.Add(ItemId::kCoins, raised ? RewardC::mRewards()[0].rvAward : RewardC::mRewards()[0].award);

        // Runs on days 2, 12 and 22 only, and takes the four further offers, each of which needs a
        // video. The coin button must be ready again before the next one.
        for (int video = 1; day % 10 == 2 && video <= 4; ++video) {
            game.WaitUntil([&] { return game.CanTap("coinButton"); });
            TapCoinOffer(video);
            WatchVideo();
            Tap("CoinButton");
            ledger.Add(ItemId::kCoins, RewardC::mRewards()[video].award);
        }
    }

    void Spin(int day) {
        OpenWheel(1);
        Tap("BtnPlay");
        TakeSpinPrize(1);
        if (day % 2 == 0) {
            // Gives wheels 2 to 4 in turn: day 2 spins wheel 3, day 4 wheel 4, day 6 wheel 2. Only
            // wheel 2 costs diamonds, so its price is booked as a negative amount.
            const int wheel = day / 2 % 3 + 2;
            OpenWheel(wheel);
            Tap("BtnPlay");
            if (wheel == 2) ledger.Add(ItemId::kDiamonds, -ConstConfig::mData().diamondTurnPlateCost);
            TakeSpinPrize(wheel);
        }
        Tap("pkUILuckWheelPanel/BtnClose");
    }

    void CollectTasks() {
        Tap("uiTaskImg");
        for (const int id : {1, 5, 6}) {
            const DailyTasksData& task = DailyTasksC::mDailyTask()[id];
            // The entry is found by its text in the current language, not by its place in the
            // list.
            game.Tap(Task(StrUtil::GetText(task.txtInfo)).At("mClickButton"));
            ledger.Add(task.rewardType, task.rewardNumber);
            Dismiss("pkUITasksRewardBGPanel/TapAnywhere");
        }
        Tap("ButtonCloseTasksList");
    }

    void Buy(std::string_view plusButton, const QuiverData_IAPData& product, int itemId) {
        Tap(plusButton, 1);
        game.Tap(Product(StrUtil::GetText(product.name)).At("ImgBG"));
        ledger.Add(itemId, product.number);
        Dismiss("pkUIInComePanel/BtnOK");
        Tap("Btn_ModeChoose", 1);
        // The daily pop-up may show on the way back to the lobby, and would cover the next button.
        CloseDailyPopup();
    }

    void BuyPack(int id) {
        const PackInfoData& pack = PackInfoDataC::mRewards()[id];
        Tap("BtnGift", 1);
        game.Tap(Pack(StrUtil::GetText(pack.packName)).At("mBuyButton"));
        for (const PackGiftData& content : pack.PackGiftsInfo) ledger.Add(content.id, content.number);
        Tap("pkVIPShopPanel/BtnClose");
    }
};

TEST_F(MonthOfRewards, TheWalletMatchesTheLedgerEveryDay) {
    // Stops after the first day with a failure, as a wrong balance would carry over into all later
    // days.
    for (int day = 1; day <= 31 && !HasFailure(); ++day) {
        SCOPED_TRACE(fmt::format("day {}", day));
        Tap("BtnReward", 1);
        TakeSignIns(day);
        TakeCoins(day);
        Tap("pkUIRewardPanel/BtnClose");
        Spin(day);
        CollectTasks();
        // Days 1, 8, 15, 22 and 29 buy the diamond products 0 to 4. Coins follow the same pattern
        // from day 3, and the packs 1 to 3 fall on days 29 to 31.
        if (day % 7 == 1) Buy("BtnAddDiamond", *QuiverData_IAPC::mDimonds()[day / 7], ItemId::kDiamonds);
        if (day % 7 == 3) Buy("BtnAddMoney", *QuiverData_IAPC::mGolds()[day / 7], ItemId::kCoins);
        if (day == 5) Buy("BtnAddHP", *QuiverData_IAPC::mLifes()[1], ItemId::kLives);
        if (day >= 29) BuyPack(day - 28);
        ExpectLedger();
        EXPECT_EQ(game.TextOf("BtnAddMoney"), NumberManager::GetNum(ledger.wallet[ItemId::kCoins]));
        EXPECT_EQ(game.TextOf("BtnAddDiamond"), NumberManager::GetNum(ledger.wallet[ItemId::kDiamonds]));

        game.MoveClock(TimeSpan::FromDays(1));
        // On every fifth day the game is left running, so the new day must also arrive without a
        // restart. Either way the balance must stay as it was.
        if (day % 5 != 0) StartAgain();
        ExpectLedger();
    }
}

}  // namespace

}  // namespace wm
