/*
 * Walks through the offer made before a stage, either as a plain reward video or as a slot
 * machine, and checks what the player gets from it. Open() sets the switches and the level and
 * then opens the first stage, while OfferOnly() cuts the prize table to one row so that the
 * outcome is known. From there the tests tap as a player would, watch or skip the video and
 * compare money, lives, bow and sounds. The last test opens the general video panel on its own.
 */
#include "battle_ui/PanelFixture.h"
#include "battle_ui/spare/UIRewardVideoPanel.h"
#include "config/tables/ExConfig.h"
#include "config/tables/ItemId.h"
#include "config/tables/RewardTables.h"
#include "engine/ui/Widgets.h"
#include "frame/panels/NewUIManager.h"

namespace wm {
namespace {

class OfferPanels : public PanelFixture {
protected:
    // The switches and the level are set before the stage opens, since they decide which panel
    // comes up. The default level is high enough for the offer.
    void Open(bool withSlot, int level = 10) {
        ExConfig::mData().swtichPreMatchReward = 1;
        ExConfig::mData().luckySpinSwitch = withSlot;
        Player().SetPlayerLevel(level);
        StageEntry::Open(1);
    }

    /// Leaves the table with one prize.
    static void OfferOnly(int item, float num) {
        // Empties the shared table and keeps a reference to it, so the row added next is the only
        // one that can be drawn.
        auto& table = Shared<Table<PreMatchRewardData>>() = {};
        table.Add(1, {.id = 1,
                      .item = item,
                      .num = num,
                      .value = item < ItemId::kCurrencyEnd ? 0 : 999,
                      .rate = 1,
                      .rare = "S"});
    }

    bool IsReelHeard() { return game.Find("pkaudio_SlotRotate") != nullptr; }
};

TEST_F(OfferPanels, BelowItsLevelTheOfferOnlyPlays) {
    Open(true, 1);
    Tap("pkUIStageRewardLockView/playButton");
    game.WaitForState(EGameStateType::Gameing);
}

TEST_F(OfferPanels, CoinsArePaidOnceAndOnlyForAWholeVideo) {
    OfferOnly(ItemId::kCoins, 1.5f);
    const int money = Player().PlayerMoney;
    Open(false);
    Tap("playButton");
    // Closing the video early pays nothing and brings up a tip, which has to be confirmed.
    SkipVideo();
    Tap("pkUICommonTipPanel/BtnOK");
    EXPECT_EQ(Player().PlayerMoney, money);

    game.Wait(0.5f);
    Open(false);
    // Two taps in the same place must still lead to one video and one payment: 40 coins and not
    // 80.
    TapTwice("playButton");
    EXPECT_EQ(game.TextOf("numberText"), "x 40");
    WatchVideo();
    game.WaitForState(EGameStateType::Gameing);
    EXPECT_EQ(Player().PlayerMoney, money + 40);
    // The panels have given back each blur they asked for.
    EXPECT_EQ(CameraBlurEffect::Instance()->RequestCount(), 0);
}

TEST_F(OfferPanels, ALifeWonLetsAPlayerWithNoneIn) {
    OfferOnly(ItemId::kLives, 1);
    // With no lives left the stage would be closed, so getting in shows that the prize was paid
    // first.
    LoseAllLives();
    Open(false);
    Tap("playButton");
    WatchVideo();
    game.WaitForState(EGameStateType::Gameing);
}

TEST_F(OfferPanels, EquipmentWonInTheSlotMachineIsLentForTheStage) {
    const int bow = BowC::GetBowByIndex(2).id;
    OfferOnly(bow, 1);
    Open(true);
    Tap("goButton");
    while (!game.IsShown("fullPowerEffect")) game.Tap("tapButton");
    Tap("stopButton");
    // The button can be reached only when the reel has stopped, so its sound must be gone by then.
    Reach("ranPlayButton");
    EXPECT_FALSE(IsReelHeard());
    game.Wait(0.5f);
    game.Tap("ranPlayButton");
    WatchVideo();
    game.WaitForState(EGameStateType::Gameing);
    EXPECT_EQ(Player().NowChooseBow(), bow);
}

/// Each tap pushes the bar from where it stands, and the effects light for what the bar already shows.
TEST_F(OfferPanels, QuickTapsGainLessAndTheEffectsFollowTheBar) {
    // Tap n would add 1 + 1.2 * (n - 1), so twelve unbroken taps make 91.2 and thirteen make
    // 106.6.
    constexpr int kTapsOfAnUnbrokenSum = 13;  // 1 + 2.2 + 3.4 + ... passes 100 here
    Open(true);
    Tap("goButton");
    const Slider& bar = game.At("powerSlider").Require<Slider>();
    const Vec2 tap = game.CenterOf("tapButton");
    int taps = 0;
    // Also ends when the tap button goes away, in which case the check after the loop fails.
    while (!game.IsShown("fullPowerEffect") && game.IsShown("tapButton")) {
        game.Press(tap);
        // Read between press and release, because the tap takes effect on release and the effects
        // are judged by the bar of that moment.
        const float shown = bar.Value();
        game.Release();
        ++taps;
        EXPECT_EQ(game.IsShown("hotPowerEffect"), shown >= 80) << taps;
        EXPECT_EQ(game.IsShown("fullPowerEffect"), shown >= 100) << taps;
        // Three frames are too few for the bar to catch up, which is why more taps are needed than
        // in the unbroken sum.
        game.Step(3);
    }
    EXPECT_TRUE(game.IsShown("fullPowerEffect"));
    EXPECT_GT(taps, kTapsOfAnUnbrokenSum);
}

TEST_F(OfferPanels, TheReelRunsOutByItselfAndFallsSilentWhenSkipped) {
    OfferOnly(ItemId::kDiamonds, 2);
    Open(true);
    Tap("goButton");
    // Nobody taps the stop button here; the reel has to end by itself.
    Reach("playButton");
    EXPECT_EQ(game.TextOf("numberText"), "x 2");
    Tap("pkUIStageRandomRewardPanel/closeButton");

    Open(true);
    Tap("goButton");
    game.WaitUntil([&] { return IsReelHeard(); });
    game.Tap("skipButton");
    // Checked with no frame in between, so skipping must silence the reel at once.
    EXPECT_FALSE(IsReelHeard());
    game.WaitForState(EGameStateType::Gameing);
}

TEST_F(OfferPanels, TheGeneralVideoOfferAnswersOnceAndCloses) {
    for (const bool watches : {true, false}) {
        std::vector<bool> answers;
        NewUIManager::Instance()->AddUI(
            "pkUIRewardVideoPanel", UIMatchType::Height, UiType::Top, [&](UIRewardVideoPanel& panel) {
                panel.Init({.buttonText = "Watch", .icon = "Gold_coin3", .reward = 10, .rvReward = 30});
                // The callback writes to a local of this round, so the panel has to be gone before
                // the round ends, as checked below.
                panel.WatchVideoAction = [&](bool watched) { answers.push_back(watched); };
            });
        TapTwice("watchVideoButton");
        watches ? WatchVideo() : SkipVideo();
        // Long enough for a second answer to arrive, if the double tap had caused one.
        game.Wait(4);
        EXPECT_EQ(answers, std::vector{watches});
        EXPECT_FALSE(game.Find("pkUIRewardVideoPanel"));
    }
}

}  // namespace
}  // namespace wm
