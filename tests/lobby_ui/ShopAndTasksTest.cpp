/*
 * Plays through the lobby's shop and task list by tapping named controls, then checks what is
 * shown and what the player holds. Both suites are one fixture under two names. The fixture's
 * ledger carries the expected holdings: a test adds to it whatever a purchase or reward should
 * bring, and ExpectLedger compares. Several tests restart the game before that comparison, or
 * sweep panels away, so that saved state and the way back are covered too.
 */
#include "frame/effects/CameraBlurEffect.h"
#include "frame/panels/NewUIManager.h"
#include "lobby_ui/shop/UIShopFirstPanel.h"
#include "support/RewardsFixture.h"

namespace wm {
namespace {

using Shop = RewardsFixture;
using Tasks = RewardsFixture;

TEST_F(Shop, WhatIsOwnedForGoodLeavesThePageAndReusedCellsStartClean) {
    Tap("BtnShop", 1);
    Tap("pkUIShopIAPNoAdsView/Buy");
    EXPECT_TRUE(Profile().IsNoAds());
    EXPECT_FALSE(game.Find("pkUIShopIAPNoAdsView"));

    Tap("BtnAddHP", 1);
    // Buying this product must not bring up pkUIImgTop, which is looked for just 0.1 s after the
    // income panel is confirmed.
    game.Tap(Product("Endless Lives").At("ImgBG"));
    Tap("pkUIInComePanel/BtnOK", 0.1f);
    EXPECT_FALSE(game.IsShown("pkUIImgTop"));
    const Object& sections = game.At("pkUIShopPanel/Content");
    ASSERT_EQ(sections.ChildCount(), 2);
    for (const Object* section : sections.Children()) {
        // Both marks are checked on each cell because a cell that carried its look over from an
        // earlier product would differ in one of them.
        for (const Object* cell : section->At("Grid").Children())
            EXPECT_TRUE(cell->At("OrgCount").IsActive() && !cell->At("greenTipView").IsActive());
    }
}

TEST_F(Shop, OpenedOverAChapterItReturnsThere) {
    // BtnAddDiamond is pressed while the page opened by BtnAddMoney is still up, so a single
    // Btn_Retrun has to lead past both presses to the chapter map.
    for (const char* button :
         {"Classic", "pkUIPVEShowMissionDataPanel/BtnClose", "BtnAddMoney", "BtnAddDiamond", "Btn_Retrun"})
        Tap(button, 1);
    EXPECT_TRUE(game.IsShown("pkUIPVEMapPanelNew"));
    EXPECT_FALSE(game.IsShown("pkUIShopPanel") || game.IsShown("BtnEquipment"));
}

TEST_F(Shop, APackIsSoldOnceAndItsGearIsComparedWithThePieceInUse) {
    Tap("BtnGift", 1);
    game.Tap(Pack("Champion's Pack").At("mC2").Child(3));
    game.Wait(1);
    EXPECT_EQ(game.TextOf("InUse/Name"), "Sapling Bow");
    EXPECT_EQ(game.TextOf("Offered/First/ValueText"), "+150%");
    EXPECT_TRUE(game.IsShown("colorImage2"));
    Tap("GoodsShop/TapAnywhere");
    game.Tap(Pack("Champion's Pack").At("mC2").Child(4));
    game.Wait(1);
    EXPECT_TRUE(game.IsShown("colorImage"));
    // This piece has one line to compare, so the second line that a richer piece would use must be
    // hidden on both sides.
    EXPECT_FALSE(game.IsShown("Offered/Second") || game.IsShown("InUse/Second"));
    Tap("GoodsShop/TapAnywhere");

    game.Tap(Pack("Scout's Pack").At("mBuyButton"));
    // The first element names std::pair and thereby settles the element type; the bare braces
    // after it convert to that type.
    for (const auto& [item, amount] : {std::pair(11001, 2000), {12001, 60}, {21004, 1}}) ledger.Add(item, amount);
    // The contents and the sold state are read after a restart, so they pass only if the purchase
    // was saved. The Hunter's Pack shows that buying one pack leaves another on sale.
    Restart();
    ExpectLedger();
    Tap("BtnGift", 1);
    EXPECT_FALSE(Pack("Scout's Pack").At("mBuyButton").IsActive());
    EXPECT_TRUE(Pack("Hunter's Pack").At("mBuyButton").IsActive());
}

TEST_F(Shop, ListsKeepToTheFingerWhileHeldAndRightAfterAPopup) {
    // A pack's details are a pop-up; the first drag after it closes is the one that was lost.
    Tap("BtnGift", 1);
    game.Tap(Pack("Champion's Pack").At("mC2").Child(3));
    game.Wait(1);
    // No time passes after the tap, so the first drag below starts right behind the closing
    // pop-up.
    Tap("GoodsShop/TapAnywhere", 0);

    struct Case {
        const char* list;
        Vec2 finger;
        const char* leave;
    };
    // The order of the cases matters: leaving the shop through BtnEquipment is what brings up the
    // equipment list that the third case drags.
    for (const auto& [list, finger, leave] : {Case{"pkVIPShopPanel/Packs", {0, 600}, "pkVIPShopPanel/BtnClose"},
                                              Case{"pkUIShopPanel/scrollView", {0, 600}, "BtnEquipment"},
                                              Case{"pkUIEquipmentScrollView", {-600, 0}, "Btn_ModeChoose"}}) {
        SCOPED_TRACE(list);
        if (std::string_view(list).starts_with("pkUIShop")) Tap("BtnShop", 1);
        if (std::string_view(list).starts_with("pkUIEquipment")) game.Wait(1);
        const Object& content = game.At(fmt::format("{}/Content", list));
        const Vec2 from = game.CenterOf(list), start = content.AnchoredPosition();
        // Converting two screen points and subtracting turns the finger's way into the parent's
        // units and cancels the parent's own offset.
        const Vec2 wanted = content.Parent()->ToLocal({from + finger, 0}) - content.Parent()->ToLocal({from, 0});
        // In short steps, so that the way before the drag counts matters too.
        game.Press(from);
        for (int step = 1; step <= 60; ++step) game.MoveTo(from + finger * (step / 60.f));
        // Measured while the finger is still down, so nothing the list does after the release can
        // hide a lag. The 600 units come in 60 steps of 10, and a list that dropped the steps
        // before the drag began would end short by them.
        EXPECT_NEAR(glm::distance(content.AnchoredPosition() - start, wanted), 0, 0.01f);
        game.Release();
        Tap(leave);
    }
}

TEST_F(Shop, TheOlderPagesStillSell) {
    NewUIManager::Instance()->AddUI("pkUIShopFirstPanel", UIMatchType::Height, UiType::Full);
    Tap("Gift1", 1);
    EXPECT_EQ(game.TextOf("pkUIGiftDetailPanel/Title"), "Scout's Pack");
    Tap("pkUIGiftDetailPanel/Buy");
    // The pack has just been sold, so a second tap on its entry must not open the details again.
    Tap("Gift1");
    EXPECT_FALSE(game.IsShown("pkUIGiftDetailPanel"));
    // Nothing was added to the ledger here, so its wallet still holds the coins from before the
    // purchase.
    EXPECT_EQ(Player().PlayerMoney, ledger.wallet[ItemId::kCoins] + 2000);

    game.Tap(game.At("pkUIShopFirstPanel/Grid").Child(0));
    game.Wait(1);
    EXPECT_TRUE(game.Find("pkUIShopSecondPanel/pkUIShopIAPCell"));

    // The callback fills the page with its type of goods as it is added; the one-second wait then
    // lets it settle before a cell is tapped.
    NewUIManager::Instance()->AddUI("pkUIShopGoodsPanel", UIMatchType::Height, UiType::Full,
                                    [](UIShopSecondPanel& page) { page.Init(ShopType::Power, {}); });
    game.Wait(1);
    game.Tap(game.At("pkUIShopGoodsPanel/Content").Child(0).At("ImgBG"));
    EXPECT_EQ(Player().NowHP(), ledger.wallet[ItemId::kLives] + 5);
}

TEST_F(Tasks, GoLeadsToTheTaskAndItsRewardIsCollectedOnce) {
    EXPECT_FALSE(game.IsShown("IsReceive"));
    Tap("uiTaskImg", 1);
    EXPECT_EQ(game.TextOf("pkUITasksListPanel/mLockText"), "Unlocks at level 5");
    game.Tap(Task("Spin a luck wheel").At("mClickButton"));
    Tap("BtnPlay");
    // The prize is booked in the ledger here, which is why the later comparison adds just the
    // task's own two lives.
    TakeSpinPrize(1);
    Tap("pkUILuckWheelPanel/BtnClose");
    EXPECT_TRUE(game.IsShown("IsReceive"));

    Tap("uiTaskImg", 1);
    // A finished task whose reward is waiting moves to the top; once collected it drops to index
    // 3.
    EXPECT_EQ(Task("Spin a luck wheel").SiblingIndex(), 0);
    game.Tap(Task("Spin a luck wheel").At("mClickButton"));
    Dismiss("pkUITasksRewardBGPanel/TapAnywhere");
    EXPECT_EQ(Task("Spin a luck wheel").SiblingIndex(), 3);
    // A second tap on the collected task must pay nothing: the ledger gains two lives, not four.
    game.Tap(Task("Spin a luck wheel").At("mClickButton"));
    ledger.Add(ItemId::kLives, 2);
    ExpectLedger();

    game.Tap(Task("Finish stages").At("mClickButton"));
    game.Wait(1);
    EXPECT_TRUE(game.IsShown("pkUIPVEMapPanelNew"));
}

TEST_F(Tasks, GoLeadsBackToAModeThatWasLeftByWayOfTheShop) {
    // The map is left through the shop and then the equipment page, so the task's button cannot
    // rely on the map being the page just below.
    for (const char* button :
         {"Classic", "pkUIPVEShowMissionDataPanel/BtnClose", "BtnAddMoney", "BtnEquipment", "uiTaskImg"})
        Tap(button, 1);
    game.Tap(Task("Finish stages").At("mClickButton"));
    game.Wait(1);
    EXPECT_TRUE(game.IsShown("pkUIPVEMapPanelNew"));
}

TEST_F(Tasks, AListThatIsSweptAwayLeavesNoBlurAndOpensAgain) {
    Tap("uiTaskImg");
    // Clearing the root removes the list without its own close button. The blur request must be
    // given back on this path as well, and the second tap shows that the list is not still taken
    // for open.
    NewUIManager::Instance()->RemvoeCurFullRootUI();
    EXPECT_EQ(CameraBlurEffect::Instance()->RequestCount(), 0);
    Tap("uiTaskImg");
    EXPECT_TRUE(game.IsShown("pkUITasksListPanel"));
}

}  // namespace

}  // namespace wm
