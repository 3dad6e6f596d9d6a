/*
 * Checks the lobby's home page and, under LobbySettings, the settings, links and player name
 * reached from it. Most of the home tests interrupt something, such as the unlocking show, a slide
 * of the cards or a click sound, and check the state in which the page comes to rest. The settings
 * tests restart the game where a choice has to outlast it.
 */
#include "engine/render/Material.h"
#include "engine/ui/Widgets.h"
#include "frame/GameDataCenter.h"
#include "frame/GameMain.h"
#include "frame/effects/CameraBlurEffect.h"
#include "frame/panels/NewUIManager.h"
#include "lobby_ui/settings/Links.h"
#include "progress/daily/ForcedPopupManager.h"
#include "progress/modes/ModelUnlockManager.h"
#include "support/LobbyFixture.h"

namespace wm {
namespace {

class HomePage : public LobbyFixture {
protected:
    // Leaving for the equipment page and returning makes the home page open again, which is when
    // it takes up a new unlock.
    void Reopen() {
        Tap("BtnEquipment");
        Tap("Btn_Retrun");
    }
    /// Whether the button's click is heard before the condition holds.
    bool ClicksUntil(const std::function<bool()>& condition) {
        bool heard = false;
        game.WaitUntil([&] {
            // The sound's object lives only briefly, so it is looked for at each poll and
            // remembered. It comes before the condition so that the last poll counts too.
            heard |= game.Find("pkaudio_uiButton") != nullptr;
            return condition();
        });
        return heard;
    }
    // Tells how much of the picture is coloured: 0.3 while locked and 1 once the show is over.
    float RoundColour() const {
        return game.At("Round/Picture").Require<Image>().GetMaterial()->GetFloat("_Threshold");
    }
};

TEST_F(HomePage, ALockedModeExplainsItselfAndUnlocksWithOneShow) {
    Tap("Round/Lock");
    EXPECT_EQ(game.TextOf("pkUICommonTipPanel/Title"), "Reach level 3");
    EXPECT_FALSE(game.CanTap("BtnEquipment"));
    Tap("pkUICommonTipPanel/BtnOK");

    Player().SetPlayerLevel(3);
    Reopen();
    // The show still displays the padlock, although the mode is already recorded as unlocked. That
    // is why a reopening in the middle can go straight to the final look.
    EXPECT_TRUE(game.IsShown("Round/Padlock"));
    EXPECT_FLOAT_EQ(RoundColour(), 0.3f);
    EXPECT_TRUE(ModelUnlockManager::GetModelUnlock(UnLockType::Round));

    ForcedPopupManager::TempClose() = true;
    Reopen();  // in the middle of the show
    EXPECT_FALSE(game.IsShown("Round/Padlock"));
    EXPECT_FLOAT_EQ(RoundColour(), 1);
    // Level 3 opens Round alone; the lock on Rush stays.
    EXPECT_TRUE(game.CanTap("Rush/Lock"));
}

TEST_F(HomePage, OnlyATapOnItsTabClicks) {
    // Waiting for the sound to be gone as well keeps an old click from being heard in the next
    // check.
    const auto isHome = [&] { return game.CanTap("Classic") && game.Find("pkaudio_uiButton") == nullptr; };
    game.Quit();
    game.StartInLobby();
    EXPECT_FALSE(ClicksUntil(isHome)) << "at the start";

    GameDataCenter::Instance()->NowMainMode = MainMenuType::Mode;
    NewUIManager::Instance()->LobbyScene().RemoveSceneUI();
    GameMain::Instance()->ChangeState(EGameStateType::Lobby);
    EXPECT_FALSE(ClicksUntil(isHome)) << "back from a battle";

    Tap("BtnEquipment", 2);
    // Tapped directly on the game so that listening starts at once; the fixture's Tap can wait,
    // and the short click would pass unheard.
    game.Tap("Btn_ModeChoose");
    EXPECT_TRUE(ClicksUntil(isHome));
}

TEST_F(HomePage, ClosedInMidSlideItReopensWithItsCardsAndAWorkingArrow) {
    const Vec2 place = game.CenterOf("Classic");
    // Closed a tenth of a second into the slide, the cards must be back in their places on return
    // and not stuck halfway.
    Tap("menuArrowButton", 0.1f);
    Tap("BtnEquipment", 0);
    Tap("Btn_Retrun", 1.5f);
    EXPECT_NEAR(glm::distance(game.CenterOf("Classic"), place), 0, 0.5f);

    Tap("menuArrowButton", 0.2f);
    Tap("menuArrowButton");  // too soon to count
    EXPECT_FALSE(game.IsShown("Classic"));
}

using LobbySettings = LobbyFixture;

TEST_F(LobbySettings, SwitchesAreKeptAndTwoTapsCloseOnce) {
    Tap("BtnSetting");
    Tap("BtnMusic/Switch");
    Tap("BtnVibration/Switch");
    // The place is noted first, because the second tap has to land while the window is already
    // closing.
    const Vec2 close = game.CenterOf("BtnSettingClose");
    game.TapAt(close);
    game.TapAt(close);
    game.Wait(1);
    // A close that ran twice, or not at all, would leave the count of blur requests off zero.
    EXPECT_EQ(CameraBlurEffect::Instance()->RequestCount(), 0);
    EXPECT_TRUE(game.IsShown("ModeBackImage"));

    Restart();
    Tap("BtnSetting");
    // The sound switch was not touched and shows that the others are kept separately.
    EXPECT_TRUE(game.IsShown("BtnMusic/Off") && game.IsShown("BtnSound/On") && game.IsShown("BtnVibration/Off"));
}

TEST_F(LobbySettings, EachLanguageHasItsOwnToggle) {
    Tap("BtnSetting");
    std::set<SystemLanguage> chosen;
    for (int i = 0; i < 15; ++i) {
        Tap("Btn_Language");
        const std::string name = game.At("LanguagesGroup").Child(i).Name();
        Tap("LanguagesGroup/" + name, 0);
        Tap("Second_BtnOK");
        // A set drops duplicates, so two toggles that chose the same language would leave fewer
        // than 15.
        chosen.insert(Profile().GetPlayerLanguages());
    }
    EXPECT_EQ(chosen.size(), 15u);
    Tap("Btn_Language");
    // The toggle at index 14, chosen last, is the one still on.
    EXPECT_TRUE(game.IsShown("Cestina/On"));
}

TEST_F(LobbySettings, OnlyWebAndMailAddressesLeaveTheGame) {
    Tap("BtnSetting");
    // With no address set, a link says so.
    for (const char* button : {"BtnContactUs", "Btn_PrivacyPolicy", "Btn_TermsConditions"}) {
        Tap(button);
        game.WaitUntil([&] { return game.IsShown("pkUICommonTipPanel/BtnOK"); });
        EXPECT_EQ(game.TextOf("pkUICommonTipPanel/Info"), "No address is set for this yet.") << button;
        Tap("pkUICommonTipPanel/BtnOK");
        game.Wait(1);
    }
    // A local file, an option, a script, an address with a space, and a mail address, which is not
    // a web page: OpenWebPage must open none of them.
    for (const char* address : {"file:///etc/passwd", "--help", "javascript:go()", "https://a b", "mailto:a@b"}) {
        Links::OpenWebPage(address);
    }
    EXPECT_TRUE(game.host.openedLinks.empty());

    game.settings.Set("store-url", "https://store.example/windmark");
    game.settings.Set("support-mail", "help@windmark.example");
    // The addresses are set before a restart, so that the lobby comes up with them.
    Restart();
    for (const char* button : {"BtnSetting", "BtnContactUs", "Btn_RateUS", "pkUIRateUsPanel/BtnOK"}) Tap(button);
    ASSERT_EQ(game.host.openedLinks.size(), 2u);
    // The subject is percent-encoded: %3C and %3D stand for the characters < and =, so it begins
    // with <version=.
    EXPECT_TRUE(game.host.openedLinks[0].starts_with("mailto:help@windmark.example?subject=%3Cversion%3D"));
    EXPECT_EQ(game.host.openedLinks[1], "https://store.example/windmark");
    EXPECT_EQ(GetPrefs().GetInt("IsRateUs"), 1);
}

TEST_F(LobbySettings, ANameIsNeverEmptyNorMarkupAndTheLatestIsKept) {
    Tap("BtnChooseFace");
    Tap("BtnRename");
    Tap("fs_OK");
    // Confirming an empty field leaves the dialog open with its hint.
    EXPECT_TRUE(game.IsShown("fs_HintText") && game.IsShown("fs_NoOk"));
    Tap("inputField");
    game.Type("Ada");
    Tap("fs_OK");

    Tap("BtnRename");
    game.Type("<size=90>Wren");
    Tap("fs_OK");
    // The tag has to stay as plain text, exactly as typed, and be the same after the restart.
    EXPECT_EQ(game.TextOf("PlayerName"), "<size=90>Wren");
    Restart();
    EXPECT_EQ(game.TextOf("PlayerName"), "<size=90>Wren");
}

}  // namespace
}  // namespace wm
