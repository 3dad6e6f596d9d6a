/*
 * Plays a new profile from the first start through the tutorial and the first chapter into the
 * second, by tapping what the screen offers. The helpers hand over to each other by screen: a
 * stage starts at its preview, and after its result the game moves on to the next preview or to
 * the home page. Settling between steps clears pop-ups that would otherwise take the taps. The
 * first test stops at the guide to the adventure; the second goes on to shop, change settings,
 * restart and compare what was kept.
 */
#include "battle/targets/TargetScoreBase.h"
#include "engine/ui/Interface.h"
#include "engine/ui/graphics/Label.h"
#include "frame/GameDataCenter.h"
#include "frame/GameMain.h"
#include "progress/stages/StageInforManager.h"
#include "progress/stages/StageMapUnlockManager.h"
#include "support/Archer.h"
#include "support/LobbyFixture.h"

namespace wm {
namespace {

constexpr std::string_view kPlay = "pkUIPVEShowMissionDataPanel/BtnPlay";
constexpr std::string_view kClosePreview = "pkUIPVEShowMissionDataPanel/BtnClose";

/// A new player's first hour, by touch alone.
class MainRoad : public LobbyFixture {
protected:
    // Starts the game without the base fixture's set-up, as the tutorial must be the first thing
    // to come up.
    void SetUp() override { game.Start(); }

    void PlayTutorial() {
        game.WaitForState(EGameStateType::Gameing);
        archer.Shoot(*archer.BestFace());
        game.WaitUntil([this] { return game.CanTap("InfoPanel"); });
        game.Wait(1);
        Tap("InfoPanel");
        archer.PlayOut();
        game.WaitForState(EGameStateType::LobbyFinish);
    }

    /// From the stage's preview to its result. Gives the speed at which the arrows flew.
    float PlayOfferedStageToItsResult() {
        Settle();
        // While the guide is up, the tap goes to the button's place on the screen instead of to
        // the button by name.
        if (game.Find("pkUIGuidePanel")) {
            game.TapAt(game.CenterOf(kPlay));
        } else {
            Tap(kPlay, 0);
        }
        game.WaitForState(EGameStateType::Gameing);
        // Read during the battle, before the stage is played out, so it reflects the bow in use
        // for this stage.
        const float speed = GameDataCenter::Instance()->mPlayerBattleAttributeInfo.CurArrowFlySpeed;
        archer.PlayOut();
        game.WaitForState(EGameStateType::BattleResourceClear);
        Settle();
        Tap("Btn_Next", 0);
        return speed;
    }

    /// From the stage's preview to the lobby.
    float PlayOfferedStage() {
        const float speed = PlayOfferedStageToItsResult();
        game.WaitForState(EGameStateType::LobbyFinish);
        Settle();
        return speed;
    }

    /// Lets the animations end, and closes what the game opens by itself.
    void Settle() {
        // Each round resets the flag and goes on only if it closed something, since closing one
        // panel may bring up another. With a single pop-up there are two rounds: one closes it,
        // the next finds nothing and ends the loop.
        for (bool closedOne = true; std::exchange(closedOne, false);) {
            game.Wait(5);
            for (const char* close :
                 {"pkUIRateUsPanel/BtnClose", "pkUIRewardPanel/BtnClose", "pkUILuckWheelPanel/BtnClose"}) {
                if (!game.CanTap(close)) continue;
                game.Tap(close);
                closedOne = true;
            }
        }
    }

    /// A mode's unlock leads to the home page instead of the next stage.
    void ReturnToStages() {
        // Nothing to do unless the home page is showing.
        if (!game.Find("pkUIImgModePanel")) return;
        game.TapAt(game.CenterOf("Adventure"));
        Settle();
    }

    void GoHome() {
        // Already home when a mode's unlock has led there. Otherwise the preview lies over the
        // map, so it is closed first.
        if (game.Find("pkUIImgModePanel")) return;
        Tap(kClosePreview);
        Tap("pkUIPVEMapPanelNew/BtnBack");
        Settle();
    }

    Archer archer{game};
};

TEST_F(MainRoad, TheGuideToTheAdventureNeitherCoversNorTellsOfALock) {
    PlayTutorial();
    PlayOfferedStageToItsResult();
    bool lockTold = false;
    game.WaitUntil([&] {
        // Gathered on every poll, because the lock's text might show only for a moment before the
        // guide appears.
        lockTold |= game.IsShown("Adventure/LockText");
        return game.IsShown("pkUIFigerTap/Txt_TopShowInfo");
    });
    EXPECT_FALSE(lockTold) << "the card told a player who has its level at which level it opens";

    ASSERT_TRUE(game.IsShown("pkUIFigerTap/Txt_TopShowInfo"));
    const Rect tap = game.At("pkUIFigerTap/Txt_TopShowInfo").Require<Label>().TextRect();
    for (Object* root : game.GetWorld().Roots()) {
        for (Label* label : root->GetAllInChildren<Label>()) {
            // The guide's own label is left out, as it would overlap itself, and so are labels
            // that are not running or not shown.
            if (label->GetObject().Name() == "Txt_TopShowInfo" || !label->IsRunning() ||
                !Shared<Interface>().IsShown(label->GetObject()))
                continue;
            EXPECT_TRUE(tap.Intersection(label->TextRect()).IsEmpty()) << "\"Tap\" covers " << label->ShownText();
        }
    }
}

TEST_F(MainRoad, LeadsFromTheTutorialToTheSecondChapterAndIsKept) {
    PlayTutorial();
    const float firstSpeed = PlayOfferedStage();
    EXPECT_TRUE(game.Find("pkUIGuidePanel")) << "the first win leads to the adventure";

    // One stage was won before the loop, so with played at 1 the stage on offer must have index 2.
    // The limit of 20 ends the test if the second chapter never opens.
    for (int played = 1; !StageMapUnlockManager::CheckCanUnlockMapByID(2); ++played) {
        ASSERT_LT(played, 20);
        ReturnToStages();
        EXPECT_EQ(GameDataCenter::Instance()->CurStageIndex, played + 1);
        PlayOfferedStage();
    }
    GoHome();
    EXPECT_FALSE(game.IsShown("Round/Lock"));

    Tap("BtnEquipment");
    Tap("Btn_Buy");
    // Taken after the purchase, to be compared with the bow in use after the restart.
    const int bow = Player().NowChooseBow();
    Tap("Btn_ModeChoose");
    Settle();

    Tap("Classic");
    for (const std::string_view button :
         std::initializer_list<std::string_view>{kClosePreview, "BtnRight", "Point1/pkUIPVEMapPointNew", "BtnNow"}) {
        Tap(button);
    }
    // The second chapter's first stage is played with the bought bow, whose arrows must fly faster
    // than those of the first stage.
    EXPECT_GT(PlayOfferedStage(), firstSpeed);
    GoHome();

    for (const char* button : {"BtnChooseFace", "Content/7", "BtnRename"}) Tap(button);
    game.Type("Wren");
    for (const char* button : {"fs_OK", "BtnFaceClose", "BtnSetting", "Btn_Language", "Deutech", "Second_BtnOK"})
        Tap(button);
    // Read last before the restart, when all earning and spending is over.
    const std::string coins = game.TextOf("BtnAddMoney");

    game.Restart();
    game.WaitForState(EGameStateType::LobbyFinish);
    Settle();
    EXPECT_EQ(game.TextOf("PlayerName"), "Wren");
    EXPECT_EQ(game.TextOf("BtnAddMoney"), coins);
    EXPECT_EQ(Player().Face, 7);
    EXPECT_EQ(Player().NowChooseBow(), bow);
    EXPECT_EQ(GameMain::Instance()->CurLanguage(), SystemLanguage::German);
    EXPECT_FALSE(game.IsShown("Round/Lock"));
    EXPECT_EQ(StageMapUnlockManager::GetPlayerLastPlayMapID(), 2);
    // Only the first stage of the second chapter has been won, so its second is the furthest open.
    EXPECT_EQ(StageInforManager::GetMaxUnlockStageID(2), 2);
}

}  // namespace
}  // namespace wm
