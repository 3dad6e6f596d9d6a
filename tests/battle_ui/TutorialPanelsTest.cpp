/*
 * Walks through the classic and the adventure tutorial and checks which hints each step shows or
 * hides. A hit moves a lesson on, a tap on the information panel closes the explanation of the
 * wind, and the last hit leads to the pay and the lobby. One test reads the task's text in many
 * languages, and another follows a new player from the first start, through tutorial and first
 * stage, to a restart that must remember both.
 */
#include "battle/targets/TargetScoreBase.h"
#include "battle_ui/PanelFixture.h"
#include "config/language/SystemLanguage.h"
#include "config/tables/ConstConfig.h"
#include "progress/stages/StageInforManager.h"

namespace wm {
namespace {

class TutorialPanels : public PanelFixture {
protected:
    // ASSERT leaves only this helper, so a shot without a score is reported but the calling test
    // goes on.
    void Hit() { ASSERT_GT(archer.Shoot(*archer.BestFace()), 0); }

    // The coins must have been read before the tutorial was entered. The banner is awaited first,
    // since only after it does the lobby come back.
    void ExpectPaidAndPassed(int moneyBefore) {
        game.WaitUntil([&] { return game.IsShown("FinishBanner"); });
        ExpectLobbyWithNothingHeld();
        // Both tutorials are paid by the gold of the row at index 0 of the stage order.
        EXPECT_EQ(Player().PlayerMoney, moneyBefore + CoinC::mCoins()[StageC::GetStageID({}, 0)].gold);
        EXPECT_TRUE(Profile().IsPassTutorialPVE);
        EXPECT_EQ(Profile().GetPlayerPlayStateCount(), 1);
    }
};

TEST_F(TutorialPanels, TheClassicOneTeachesAimingWindAndCancelling) {
    const int money = Player().PlayerMoney;
    archer.Enter(ConstConfig::mData().pveTutorialClassicID);
    archer.Miss();
    // A miss does not move the lesson on: the welcome is still there after the wait and goes only
    // with the first hit.
    game.Wait(2.5f);
    EXPECT_TRUE(game.IsShown("Welcome"));

    Hit();
    EXPECT_FALSE(game.IsShown("Welcome"));
    Tap("InfoPanel");
    EXPECT_TRUE(game.TextOf("pkWaittingImgWind/Force").starts_with("Wind "));
    Hit();

    archer.WaitUntilReady();
    EXPECT_FALSE(game.Find("pkWaittingImgWind"));
    archer.Draw();
    // Aiming at the face brings up the tips and the beacon. Letting go over the cancel button has
    // to remove both without finishing the lesson, so one more hit is needed below.
    archer.AimAt(archer.BestFace()->GetObject(), {});
    EXPECT_TRUE(game.IsShown("Tips"));
    EXPECT_TRUE(game.Find("Beacon"));
    game.MoveTo(game.CenterOf("BtnCancel"));
    game.Release();
    EXPECT_FALSE(game.IsShown("Tips"));
    EXPECT_FALSE(game.Find("Beacon"));

    Hit();
    ExpectPaidAndPassed(money);
}

/// The words with which a language speaks of the hits still to come. The task's text stays the same through its
/// hits, so after one of them such words say what is no longer so.
struct WordsOfWhatIsLeft {
    SystemLanguage language;
    // Plain pieces of text, looked for anywhere, so a stem covers its endings: "altr" finds altro,
    // altra and altri.
    std::vector<std::string_view> words;
};

TEST_F(TutorialPanels, TheTaskSaysNothingThatAHitMakesUntrueInAnyLanguage) {
    using enum SystemLanguage;
    const WordsOfWhatIsLeft languages[] = {
        {English, {"more", "again", "left", "another", "still"}},
        {French, {"encore", "reste"}},
        {German, {"noch", "weitere"}},
        {Italian, {"altr", "ancora"}},
        {Japanese, {"あと", "もう"}},
        {Korean, {"더", "남은"}},
        {Russian, {"ещё", "еще", "оста"}},
        {Portuguese, {"mais", "outra"}},
        {Spanish, {"más", "otra"}},
        {Arabic, {"أخر", "مجدد"}},
        {Indonesian, {"lagi", "sisa"}},
        {Thai, {"อีก"}},
        {Turkish, {"daha", "kalan"}},
        {Czech, {"ještě", "další"}},
        {Chinese, {"再", "还"}},
    };
    archer.Enter(ConstConfig::mData().pveTutorialClassicID);
    Hit();
    Tap("InfoPanel");
    // Its text is shown from here until a while after the second of its hits, and never changes.
    for (int hits = 1; hits <= 2; ++hits) {
        Hit();
        game.Wait(0.5f);
        // Hidden text would make the search meaningless, so the test stops here if the task is not
        // on view.
        ASSERT_TRUE(game.IsShown("Task/Text")) << "after " << hits << " hits";
        for (const auto& [language, words] : languages) {
            // The language is changed while the text is on screen, so one hit serves all languages
            // instead of a tutorial for each.
            GameMain::Instance()->SetCurLanguage(language);
            const std::string text = game.TextOf("Task/Text");
            for (const std::string_view word : words) {
                EXPECT_EQ(text.find(word), std::string::npos)
                    << LanguageName(language) << " after " << hits << " of the task's hits: \"" << text
                    << "\" counts the hits still to come";
            }
        }
        GameMain::Instance()->SetCurLanguage(English);
    }
}

TEST_F(TutorialPanels, TheTopHintWaitsAboveTheScreenAndSlidesDownWhenTheBowIsDrawn) {
    struct Case {
        int stage;
        // The height at which the hint waits; a positive one lies above the top edge and a
        // negative one below it.
        float rest;
    };
    const ConstConfigData& config = ConstConfig::mData();
    for (const Case& tutorial : {Case{config.pveTutorialClassicID, 60}, Case{config.pveTutorialAdventrueID, 70}}) {
        SCOPED_TRACE(tutorial.stage);
        // Each tutorial needs a fresh start, as the first is left unfinished with the bow just
        // released.
        Restart();
        archer.Enter(tutorial.stage);
        const Object& hint = game.At("TopInfo");
        EXPECT_FLOAT_EQ(hint.AnchoredPosition().y, tutorial.rest);
        archer.Draw();
        archer.AimAt(archer.BestFace()->GetObject(), {});
        // Outlasts the slide, so that the final position can be compared: from 60 or 70 down to
        // -60 in both cases.
        game.Wait(1.5f);
        EXPECT_FLOAT_EQ(hint.AnchoredPosition().y, -60);
        archer.Release();
    }
}

TEST_F(TutorialPanels, ANewPlayerIsLedFromTheFirstStartToTheFirstResult) {
    // Set before the restart, so that the new start leads into the tutorial and not into the
    // lobby.
    game.settings.Set("skip-tutorial", "false");
    game.Restart();
    game.WaitForState(EGameStateType::Gameing);
    Hit();
    Tap("InfoPanel");
    archer.PlayOut();

    Tap("pkUIPVEShowMissionDataPanel/BtnPlay");
    game.WaitForState(EGameStateType::Gameing);
    archer.PlayOut();
    Tap("Btn_Next");
    game.WaitForState(EGameStateType::LobbyFinish);

    // Skipping is still switched off, so reaching the lobby this time shows that the finished
    // tutorial was saved, as the three stars were.
    game.Restart();
    game.WaitForState(EGameStateType::LobbyFinish);
    EXPECT_EQ(StageInforManager::GetStageStar(1), 3);
}

TEST_F(TutorialPanels, TheAdventureOneShowsItsScoreOnceTheWindIsExplained) {
    const int money = Player().PlayerMoney;
    archer.Enter(ConstConfig::mData().pveTutorialAdventrueID);
    Hit();
    EXPECT_FALSE(game.IsShown("Text_Score"));
    Tap("InfoPanel");
    // The score appears only now, but already counts the hit made while it was hidden.
    EXPECT_EQ(game.TextOf("Text_Score"), fmt::format("{}/{}", archer.Total(), Stage().NeedScore3));
    archer.PlayOut();
    ExpectPaidAndPassed(money);
    // Finishing this tutorial also records which kind of play the player prefers.
    EXPECT_EQ(Player().PlayerPrefer, PlayerPreferType::AdvPrefer);
}

}  // namespace
}  // namespace wm
