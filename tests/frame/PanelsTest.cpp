/*
 * Opens, stacks, covers and closes panels through the one panel manager of a running lobby, and
 * checks who is on top, who can be tapped and what is left behind. Panels arrive through callbacks
 * that may come frames later, so the tests wait for a callback or let time pass before they look.
 * Closed panels are kept and serve again, so much of this is about nothing of the last use leaking
 * into the next: orders, owners, answers, rotations and the count on the waiting overlay.
 */
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widgets.h"
#include "frame/overlays/UICutscenesPanel.h"
#include "frame/overlays/pkUIWaittingPanel.h"
#include "frame/panels/NewUIManager.h"
#include "frame/util/NumberManager.h"
#include "frame/util/TimeTool.h"
#include "progress/SaveManager.h"
#include "support/Driver.h"
#include "widgets/currency/UICoinFlyImgTop.h"
#include "widgets/dialogs/UICommonTipPanel.h"

namespace wm {
namespace {

class Panels : public testing::Test {
protected:
    /// The lobby's own panels are closed, so that each test starts from an empty screen.
    Panels() {
        // The wait comes before the closing, since `RemoveSceneUI` can only be relied on to close
        // panels that have already opened.
        game.StartInLobby().Wait(2);
        Manager().LobbyScene().RemoveSceneUI();
    }

    static NewUIManager& Manager() { return *NewUIManager::Instance(); }
    static bool IsOpen(const Object& panel) { return panel.Require<UiObject>().IsOpen(); }
    static int OrderOf(const Object& panel) { return panel.Require<Canvas>().SortOrder(); }

    Object& Open(UiType type) {
        Object* opened = nullptr;
        Manager().AddUI("pkUIHelpAlertPanel", UIMatchType::Height, type, [&](Object& panel) { opened = &panel; });
        // The callback writes to a local variable by reference. Waiting until it has run keeps
        // that variable alive for as long as it is needed.
        game.WaitUntil([&] { return opened; });
        return *opened;
    }

    Driver game;
};

TEST_F(Panels, PagesCoverEachOtherAndTakeTheirPopupsAlong) {
    Object &lower = Open(UiType::Full), &upper = Open(UiType::Full);
    Object &first = Open(UiType::Top), &second = Open(UiType::Top);
    // A covered page is hidden but stays open, which is why it can come back without being opened
    // again.
    EXPECT_FALSE(game.GetWorld().Shared<Interface>().IsShown(lower.At("Body")));
    EXPECT_EQ(OrderOf(second), OrderOf(first) + 10);

    Manager().RemoveUI(lower);
    EXPECT_TRUE(IsOpen(lower)) << "only the page on top closes";
    Manager().RemoveUI(first);
    // The orders close up: with `first` gone, `second` moves down to 10, leaving no gap.
    EXPECT_EQ(OrderOf(second), 10);
    // Closing a page also closes the popups opened over it, then shows the page beneath at full
    // scale and makes it the current one.
    Manager().RemoveUI(upper);
    EXPECT_FALSE(IsOpen(second));
    EXPECT_EQ(lower.LocalScale(), Vec3(1));
    EXPECT_EQ(&Manager().CurFullActiveUI()->GetObject(), &lower);
}

TEST_F(Panels, AClosedPanelIsNotClosedAgainUnderItsNextOwner) {
    Open(UiType::Full);
    Object& popup = Open(UiType::Top);
    Manager().RemoveUI(popup);
    // The second removal must do nothing. If it put the panel back twice, or left it listed as
    // open, its next user could lose it.
    Manager().RemoveUI(popup);

    Manager().AddUI("pkUIHelpAlertPanel", Manager().HeightCanvas(), nullptr, UiType::Cell);
    ASSERT_TRUE(IsOpen(popup)) << "the same instance serves again";
    // This closes the scene's open panels. The popup now serves as a cell without an owner, so it
    // must survive; a stale entry from its first use would close it here.
    Manager().LobbyScene().RemoveSceneUI();
    EXPECT_TRUE(IsOpen(popup));
}

TEST_F(Panels, ACellOrderedForAPanelThatClosesNeverOpens) {
    Object& owner = Open(UiType::Top);
    Manager().AddUI("pkUICoinFly", owner, &owner, UiType::Cell, [](Object&) { FAIL(); });
    // The owner closes before its cell has arrived. The three frames after that give a late
    // delivery the chance to show itself, and the callback fails the test if it comes.
    Manager().RemoveUI(owner);
    game.Step(3);
}

/// Opened on the top canvas, a pop-up comes in front of every open one; on the lower canvas, behind those on the top
/// one.
TEST_F(Panels, APopupOnTheTopCanvasComesInFrontOfEveryOther) {
    for (const UIMatchType canvas : {UIMatchType::THeight, UIMatchType::Height}) {
        Manager().AddUI("pkUIHelpAlertPanel", UIMatchType::THeight, UiType::Top);
        game.Wait(0.4f);
        // `BtnOK` is the message box's button, which the help panel opened before it may cover.
        // The pauses let panels finish moving before taps are judged.
        UICommonTipPanel::Show(canvas, "Title", "Text", "OK");
        game.Wait(0.4f);
        EXPECT_EQ(game.CanTap("BtnOK"), canvas == UIMatchType::THeight) << static_cast<int>(canvas);
        Manager().LobbyScene().RemoveSceneUI();
        game.Wait(0.4f);
    }
}

TEST_F(Panels, TheMessageBoxAnswersOnceAndStartsCleanWhenReused) {
    int answers = 0;
    Manager().AddUI("pkUICommonTipPanel", UIMatchType::Height, UiType::Top, [&](UICommonTipPanel& tip) {
        tip.Init(
            "Title", "Text", "Common_BTN_OK2", [&] { ++answers; }, true);
    });
    game.Wait(0.4f);
    EXPECT_EQ(game.TextOf("BtnOK/Label"), "OK");
    // The place is noted beforehand so that the second tap can land on the same spot while the box
    // is closing, without asking for a button that may no longer take taps.
    const Vec2 button = game.CenterOf("BtnOK");
    game.TapAt(button);
    game.TapAt(button);
    game.Wait(0.5f);
    EXPECT_EQ(answers, 1);

    // This time no callback is given. That `answers` stays at 1 after the tap shows that the first
    // use's callback is not kept, just as the zero rotation shows that the button's turn is
    // undone.
    UICommonTipPanel::Show(UIMatchType::Height, "Title", "Again", "OK");
    game.Wait(0.4f);
    EXPECT_EQ(game.At("BtnOK").LocalEuler(), Vec3());
    game.Tap("BtnOK");
    game.Wait(0.5f);
    EXPECT_FALSE(game.Find("pkUICommonTipPanel"));
    EXPECT_EQ(answers, 1);
}

TEST_F(Panels, TheFlashActsUnderFullWhiteAndSwallowsInput) {
    Open(UiType::Full);
    // Starts at 0, so the check for 1 also fails if the action never runs.
    float alphaAtAction = 0;
    UICutscenesPanel::Play([&] { alphaAtAction = game.At("ImgFlash").Require<Image>().Alpha(); });
    game.Step(3);
    EXPECT_FALSE(game.CanTap("okButton"));
    game.Wait(3.6f);
    EXPECT_EQ(alphaAtAction, 1);
    EXPECT_TRUE(game.CanTap("okButton"));
}

TEST_F(Panels, TheWaitingOverlayStaysUntilItsLastUserLetsGo) {
    Open(UiType::Top);
    pkUIWaittingPanel& overlay = *pkUIWaittingPanel::Instance();
    // A return without a user must not push the count below 0. The two calls of `Show` then bring
    // it to 2, and only the second return after them frees the screen. Had the count gone to -1,
    // the first would already do so.
    overlay.RetrunSelf();
    overlay.Show(true);
    overlay.Show(false);
    overlay.RetrunSelf();
    EXPECT_FALSE(game.CanTap("okButton"));
    overlay.RetrunSelf();
    EXPECT_TRUE(game.CanTap("okButton"));
}

TEST_F(Panels, TheCurrencyBarCountsUpAndLetsGoHoweverItEnds) {
    // The profile holds the new total before the bar appears. The bar works backwards: 1,250 less
    // the 250 gained gives the 1,000 it starts from.
    Profile().SetPlayerMoney(1250, false);
    int done = 0;
    UICoinFlyImgTop::Show(UIMatchType::Height, true, UICoinFlyImgTop::ShowType::Coin, 250, {540, 960, 0}, 3,
                          [&] { ++done; });
    game.Wait(0.5f);
    EXPECT_EQ(game.TextOf("CoinInfo/Label"), "1,000");
    game.WaitUntil([&] { return done == 1; });
    EXPECT_EQ(game.TextOf("CoinInfo/Label"), "1,250");
    game.Wait(1);

    UICoinFlyImgTop::Show(UIMatchType::Height, true, UICoinFlyImgTop::ShowType::Dia, 1, {}, 3);
    game.Wait(0.3f);
    EXPECT_EQ(pkUIWaittingPanel::Instance()->ReferenceCount(), 1);
    // Closes the bar halfway through its flight. Its hold on the waiting overlay must still be
    // given back and the flying coins must be gone, or the screen would stay blocked.
    Manager().LobbyScene().RemoveSceneUI();
    game.Wait(3);
    EXPECT_EQ(pkUIWaittingPanel::Instance()->ReferenceCount(), 0);
    EXPECT_FALSE(game.Find("pkUICoinFly"));
}

TEST_F(Panels, ThePlayerIsToldOfADamagedProfile) {
    game.Quit();
    // The game is shut down before its database is overwritten, and is then started on the broken
    // file. Nothing after this has a meaning if the write fails, hence the assertion.
    ASSERT_TRUE(WriteFile(game.DataFolder() / "profile.db", "no database, only a line of text"));
    game.Start().WaitUntil([&] { return game.Find("pkUICommonTipPanel"); });
    game.Wait(0.5f);
    EXPECT_NE(game.TextOf("pkUICommonTipPanel/Info").find("damaged"), std::string::npos);
    game.Tap("pkUICommonTipPanel/BtnOK");
    // Once the message is answered, the game still reaches the lobby.
    game.WaitForState(EGameStateType::LobbyFinish);
}

TEST_F(Panels, NumbersAndTimesReadTheSameEverywhere) {
    // Whole numbers keep all their digits below a million and are then cut, not rounded: 1,234,567
    // gives 1,234K. Floats are shortened much sooner, 12,345 to 12K. The time drops whole days:
    // 90,061 seconds are one day and 01:01:01.
    const std::pair<std::string, const char*> cases[] = {
        {NumberManager::GetNum(999'999), "999,999"},   {NumberManager::GetNum(1'234'567), "1,234K"},
        {NumberManager::GetNum(-123'456), "-123,456"}, {NumberManager::GetNum(10'000.f), "10,000"},
        {NumberManager::GetNum(12'345.f), "12K"},      {TimeTool::GetTimeString(90'061), "01:01:01"}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);

    const auto isNewDaySince = [](int days) {
        return TimeTool::NotTodayDayAndNotBack((Now() + TimeSpan::FromDays(days)).ToString());
    };
    // A saved day counts as past only if it lies before today. One in the future, as after the
    // clock was set back, does not, while a text that is no date counts as a new day.
    EXPECT_TRUE(isNewDaySince(-1));
    EXPECT_FALSE(isNewDaySince(0) || isNewDaySince(1));
    EXPECT_TRUE(TimeTool::NotTodayDayAndNotBack("garbled"));
}

}  // namespace
}  // namespace wm
