#include "battle/targets/TargetScoreBase.h"
#include "battle_ui/PanelFixture.h"
#include "config/tables/ConstConfig.h"
#include "progress/stages/StageInforManager.h"

namespace wm {
namespace {

class TutorialPanels : public PanelFixture {
protected:
    void Hit() { ASSERT_GT(archer.Shoot(*archer.BestFace()), 0); }

    void ExpectPaidAndPassed(int moneyBefore) {
        game.WaitUntil([&] { return game.IsShown("FinishBanner"); });
        ExpectLobbyWithNothingHeld();
        EXPECT_EQ(Player().PlayerMoney, moneyBefore + CoinC::mCoins()[StageC::GetStageID({}, 0)].gold);
        EXPECT_TRUE(Profile().IsPassTutorialPVE);
        EXPECT_EQ(Profile().GetPlayerPlayStateCount(), 1);
    }
};

TEST_F(TutorialPanels, TheClassicOneTeachesAimingWindAndCancelling) {
    const int money = Player().PlayerMoney;
    archer.Enter(ConstConfig::mData().pveTutorialClassicID);
    archer.Miss();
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

TEST_F(TutorialPanels, TheTopHintWaitsAboveTheScreenAndSlidesDownWhenTheBowIsDrawn) {
    struct Case {
        int stage;
        float rest;
    };
    const ConstConfigData& config = ConstConfig::mData();
    for (const Case& tutorial : {Case{config.pveTutorialClassicID, 60}, Case{config.pveTutorialAdventrueID, 70}}) {
        SCOPED_TRACE(tutorial.stage);
        Restart();
        archer.Enter(tutorial.stage);
        const Object& hint = game.At("TopInfo");
        EXPECT_FLOAT_EQ(hint.AnchoredPosition().y, tutorial.rest);
        archer.Draw();
        archer.AimAt(archer.BestFace()->GetObject(), {});
        game.Wait(1.5f);
        EXPECT_FLOAT_EQ(hint.AnchoredPosition().y, -60);
        archer.Release();
    }
}

TEST_F(TutorialPanels, ANewPlayerIsLedFromTheFirstStartToTheFirstResult) {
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
    EXPECT_EQ(game.TextOf("Text_Score"), fmt::format("{}/{}", archer.Total(), Stage().NeedScore3));
    archer.PlayOut();
    ExpectPaidAndPassed(money);
    EXPECT_EQ(Player().PlayerPrefer, PlayerPreferType::AdvPrefer);
}

}  // namespace
}  // namespace wm
