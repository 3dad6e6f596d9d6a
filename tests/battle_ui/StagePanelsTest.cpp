/*
 * Plays single-player stages through their real screens and compares the player's coins,
 * experience, lives and stars before and after. A test starts a stage with Play or Win, lets the
 * archer shoot, miss or leave, then taps through the pause, supply and result panels. Values that
 * belong to the running stage, such as its pay and thresholds, are read or changed after Play and
 * before the lobby returns. Later tests leave the result aside and check taps during loading, the
 * guide, a stage id that does not exist and the level bar.
 */
#include "battle/BattleManager.h"
#include "battle/cameras/BattleCameraRoot.h"
#include "battle/modes/ModelBase.h"
#include "battle_ui/PanelFixture.h"
#include "battle_ui/UIPlayerLevelPanel.h"
#include "config/tables/ExConfig.h"
#include "config/tables/RewardTables.h"
#include "progress/modes/ModelUnlockManager.h"
#include "progress/modes/PlayerGuideManager.h"
#include "progress/shop/SubscribeManager.h"
#include "progress/stages/StageInforManager.h"
#include "progress/stages/StageMapUnlockManager.h"

namespace wm {
namespace {

using enum EGameStateType;
using enum ModelType;

class StagePanels : public PanelFixture {
protected:
    // Goes out through the pause dialog. The exit is tapped twice, so the tests that count lives
    // afterwards also show that a doubled tap costs one life.
    void Leave() {
        Tap("BtnReturnMenu");
        TapTwice("Btn_LevelGame");
    }

    /// At a high level, so that the stage's experience pays no coins of its own.
    void Win(ModelType mode = PveNormal) {
        Player().SetPlayerLevel(30);
        // Rush has the highest unlock level of the modes, so none is left for level 30 to open
        // newly.
        ModelUnlockManager::SetClassicUnlockState(UnLockType::Rush);
        Play(mode);
        archer.PlayOut();
    }
};

// Each TEST_P on this class runs once per listed mode, with a fixture object of its own, so the
// runs cannot lean on each other.
class EveryStageMode : public StagePanels, public testing::WithParamInterface<ModelType> {};
INSTANTIATE_TEST_SUITE_P(StagePanels, EveryStageMode, testing::Values(PveNormal, PveLimit, PveHostage, PveZombie));

TEST_P(EveryStageMode, AWinIsPaidOnceAndCostsNoLife) {
    const int money = Player().PlayerMoney, lives = Player().NowHP();
    Win(GetParam());
    // Taken while the stage is still the current one, because the star check after the return to
    // the lobby needs the index.
    const int index = GameDataCenter::Instance()->CurStageIndex, total = archer.Total();
    const CoinData coins = Coins();
    EXPECT_EQ(game.TextOf("Text_Score"), fmt::format("{}/{}", total, Stage().NeedScore3));

    Reach("Btn_Next");
    EXPECT_EQ(game.TextOf("SuccessPanel/Well/Score"), std::to_string(total));
    EXPECT_TRUE(game.IsShown("WonStars/Star3/Lit"));
    // Nothing is paid while the result is on view; the coins arrive on leaving it. The double tap
    // below would therefore show a second payment as money plus twice the gold.
    EXPECT_EQ(Player().PlayerMoney, money);
    TapTwice(GetParam() == PveLimit ? "Btn_SuccessMenu" : "Btn_Next");

    ExpectLobbyWithNothingHeld();
    EXPECT_EQ(Player().PlayerMoney, money + coins.gold);
    // Compares with the bare amount, which holds because the player starts without experience and
    // one stage does not complete level 30.
    EXPECT_EQ(Player().GetPlayerNowEXP(), coins.exp);
    EXPECT_EQ(Player().NowHP(), lives);
    EXPECT_EQ(StageInforManager::GetStageStar(index), 3);
}

TEST_P(EveryStageMode, AScoreBelowTheTopEarnsItsStarsUnlessAllIsNeeded) {
    Player().SetPlayerLevel(30);
    ModelUnlockManager::SetClassicUnlockState(UnLockType::Rush);
    const int money = Player().PlayerMoney, lives = Player().NowHP();
    // These two modes need the whole score, so one star's worth counts as a loss: no coins and one
    // life less.
    const bool isFailed = GetParam() == PveHostage || GetParam() == PveZombie;
    Play(GetParam());
    const int index = GameDataCenter::Instance()->CurStageIndex, bronze = Coins().bronze;
    // With thresholds of 1, 900 and 900, one hit reaches the first star and cannot come near the
    // second, so a success pays bronze.
    Stage().NeedScore1 = 1;
    Stage().NeedScore2 = Stage().NeedScore3 = 900;
    // Only the normal mode is then emptied by misses. The others get no further shot and have to
    // end by themselves within the wait below.
    archer.Shoot(*archer.BestFace());
    while (GetParam() == PveNormal && archer.WaitUntilReady()) archer.Miss();

    // Either panel may come first. An offer of supplies is declined, since accepting it would
    // carry the stage on.
    game.WaitUntil([&] { return game.Find("pkUISupplyPanel") || game.Find("pkUIPVEResultPanel"); }, 300);
    if (game.Find("pkUISupplyPanel")) Tap("pkUISupplyPanel/BtnClose");
    Tap(isFailed ? "Btn_FailMenu" : "Btn_Next");
    ExpectLobbyWithNothingHeld();
    EXPECT_EQ(Player().PlayerMoney, isFailed ? money : money + bronze);
    EXPECT_EQ(Player().NowHP(), isFailed ? lives - 1 : lives);
    // Compares two truths: a success must have stored exactly one star, and a failure anything but
    // one.
    EXPECT_EQ(StageInforManager::GetStageStar(index) == 1, !isFailed);
}

TEST_F(StagePanels, TheWindDialKeepsOutOfTheOpeningViewOfTheTarget) {
    // A windy stage of the second chapter, whose camera opens close before a rabbit.
    StageMapUnlockManager::SetUnLockStageMapByID(2);
    StageMapUnlockManager::SetPlayerLastPlayMapID(2);
    StageEntry::Open(StageInforManager::GetStageIDByIndex(5, 2));
    TapTwice("BtnPlay");
    game.WaitForState(Gameing);
    const BattleCameraRoot& rig = BattleManager::RunningModel()->BattleCamera();
    // Without this wait the loop could end before the camera has started, and the check would pass
    // without having looked at a single step.
    game.WaitUntil([&] { return rig.IsMoving(); });
    bool shownClose = false;
    while (rig.IsMoving()) {
        // Gathers over all steps, so a dial that flashes up for one step is enough to fail.
        shownClose |= game.IsShown("pkImgWind/Trans");
        game.Step();
    }
    EXPECT_FALSE(shownClose);
    game.Step();
    EXPECT_TRUE(game.IsShown("pkImgWind/Trans"));
}

TEST_F(StagePanels, AJumpToANewModePaysTheShownResultOnce) {
    const int money = Player().PlayerMoney;
    Win();
    const int gold = Coins().gold;
    Reach("Btn_Next");
    ModelUnlockManager::ForceToJump(UnLockType::Rush);
    // Aims at the button's place rather than the button, so the tap is sent even if the jump has
    // stopped it from taking taps. Jump and tap together must pay once.
    game.TapAt(game.CenterOf("Btn_Next"));
    ExpectLobbyWithNothingHeld();
    EXPECT_EQ(Player().PlayerMoney, money + gold);
}

TEST_F(StagePanels, AVideoDoublesTheRewardAndABrokenOneStillPaysIt) {
    for (const bool watches : {true, false}) {
        // Read anew in each pass, because the coins of the first stay in the purse. If gold were
        // 40, the passes would add 80 and then 40.
        const int money = Player().PlayerMoney;
        Win();
        const int gold = Coins().gold;
        Reach("Btn_Next");
        TapTwice("Btn_RVDouble");
        watches ? WatchVideo() : SkipVideo();
        ExpectLobbyWithNothingHeld();
        EXPECT_EQ(Player().PlayerMoney, money + (watches ? 2 : 1) * gold);
    }
}

TEST_F(StagePanels, TakingTheRewardBeforeTheBarHasRunLosesNoExperience) {
    // An interstitial in place of the video, which a player without ads is spared.
    ExConfig::mData().adPveEndDouble = 2;
    Profile().SetNoAds();
    Win();
    const int experience = Coins().exp;
    // Pressed as soon as the button takes a tap, while the experience bar may still be filling;
    // the full amount has to arrive all the same.
    game.WaitUntil([&] { return game.CanTap("Btn_RVDouble"); });
    game.Tap("Btn_RVDouble");
    ExpectLobbyWithNothingHeld();
    EXPECT_EQ(Player().GetPlayerNowEXP(), experience);
}

TEST_F(StagePanels, TwoOffersOfArrowsThenALossThatCostsOneLife) {
    SubscribeManager::SetSubscribeStatus(SubscribeManager::kActive);
    Play(PveNormal, 1);
    const int lives = Player().NowHP();
    archer.Miss();
    game.Wait(0.3f);
    EXPECT_TRUE(game.IsShown("Img_Miss"));
    Reach("BtnWV");
    EXPECT_TRUE(game.IsShown("VIPShowLeftText"));
    game.Tap("BtnWV");
    // The left number is the arrows in hand, the right one the stage's own supply. The last arrow
    // was spent, so the offer gave two, and for a subscriber it did so without a video.
    EXPECT_EQ(game.TextOf("Text_ArrowsNum"), "2/1");

    // Ending the subscription makes the second offer ask for a video. The two misses after it use
    // up the arrows of the first offer.
    SubscribeManager::SetSubscribeStatus(0);
    archer.Miss();
    archer.Miss();
    TapTwice("BtnWV");
    game.Wait(12);  // longer than the countdown, which must not ask again
    WatchVideo();
    game.WaitForState(Gameing);
    // These spend the second offer's two arrows. The result must follow now, not a third offer,
    // and running out three times still costs a single life.
    archer.Miss();
    archer.Miss();

    Reach("Btn_FailMenu");
    EXPECT_EQ(game.TextOf("FailedPanel/Advice"), "Out of arrows.");
    TapTwice("Btn_FailMenu");
    ExpectLobbyWithNothingHeld();
    EXPECT_EQ(Player().NowHP(), lives - 1);
}

TEST_F(StagePanels, AnUnansweredOfferOfTimeIsTakenAndARefusedOneEndsTheStage) {
    Play(PveLimit, 2);
    // Nobody taps the offer: the video starts when its countdown ends.
    WatchVideo();
    game.WaitForState(Gameing);
    game.Wait(0.1f);
    // In this mode the arrow counter shows the seconds left.
    EXPECT_EQ(game.TextOf("Text_ArrowsNum"), "14");
    // Nothing is shot, so the time runs out again and brings a second offer; closing it ends the
    // stage.
    Tap("pkUISupplyPanel/BtnClose");
    Reach("Btn_ReTry");
    EXPECT_EQ(game.TextOf("FailedPanel/Advice"), "Out of time.");
}

TEST_F(StagePanels, APauseStopsTheClockAndLeavingFailsWhateverTheScore) {
    Play(PveLimit);
    // One hit now earns a star, which shows that leaving counts as a loss even with a passing
    // score.
    Stage().NeedScore1 = 1;
    archer.Shoot(*archer.BestFace());
    Tap("BtnReturnMenu");
    const std::string seconds = game.TextOf("Text_ArrowsNum");
    game.Wait(3);
    EXPECT_EQ(game.TextOf("Text_ArrowsNum"), seconds);
    Tap("Btn_Resume");
    // Just over a second, so that the whole seconds on display must change at least once.
    game.Wait(1.1f);
    EXPECT_NE(game.TextOf("Text_ArrowsNum"), seconds);

    const int lives = Player().NowHP();
    Leave();
    Reach("Btn_ReTry");
    EXPECT_EQ(game.TextOf("FailedPanel/Advice"), "You left the stage.");
    TapTwice("Btn_ReTry");
    game.WaitForState(Gameing);
    EXPECT_EQ(Player().NowHP(), lives - 1);
    // A retry goes straight from the result into the stage, so the blur that the panels asked for
    // has to be given back without a visit to the lobby.
    EXPECT_EQ(CameraBlurEffect::Instance()->RequestCount(), 0);
    EXPECT_FALSE(game.Find("pkUIPVEResultPanel"));
    EXPECT_EQ(game.TextOf("Text_Score"), fmt::format("0/{}", Stage().NeedScore3));

    archer.PlayOut();
    Reach("Btn_Next");
}

TEST_F(StagePanels, SlidingOntoTheCancelAreaSpendsNoArrow) {
    Play(PveNormal, 3);
    archer.WaitUntilReady();
    archer.Draw();
    game.MoveTo(game.CenterOf("CannelShoot"));
    game.Release();
    // Long enough for a wrongly loosed arrow to be taken off the counter.
    game.Wait(3);
    EXPECT_EQ(game.TextOf("Text_ArrowsNum"), "3/3");
}

TEST_F(StagePanels, ARetryWithoutLivesWaitsForAVideo) {
    Play(PveNormal);
    // Done after the start, since a player without lives would be stopped before the stage by the
    // offer of a video.
    LoseAllLives();
    Leave();
    Tap("Btn_ReTry");
    Tap("Btn_Close");
    Tap("Btn_ReTry");
    Tap("Btn_RV");
    // A broken video must leave the offer open, so that it can be tapped again for the one that is
    // watched.
    SkipVideo();
    TapTwice("Btn_RV");
    WatchVideo();

    game.WaitForState(Gameing);
    // The video's life is still there, because a life is taken when a stage is lost and not when
    // it starts.
    EXPECT_EQ(Player().NowHP(), 1);
    EXPECT_FALSE(game.Find("pkUIPVEResultPanel"));
    EXPECT_TRUE(game.CanTap("BtnReturnMenu"));
}

/// A video for a life starts the stage with no flash over the lobby, which may not open anything while it loads.
TEST_F(StagePanels, TheLobbyTakesNoTapWhileAStageLoads) {
    LoseAllLives();
    Tap("Classic");
    Tap("BtnPlay");
    Tap("Btn_RV");
    // Both places are noted while the lobby is at rest, since loading begins right after the
    // video.
    const Vec2 stage = game.CenterOf("Point1/pkUIPVEMapPointNew"), plus = game.CenterOf("BtnAddMoney");
    WatchVideo();
    // The taps prove something only if they fall while the stage loads, so any other state ends
    // the test here.
    ASSERT_EQ(GameMain::Instance()->CurGameStateType(), BattleResourceLoading);
    for (const Vec2& place : {stage, plus}) {
        game.Press(place);
        game.Release();
    }
    game.WaitForState(Gameing);
    game.Wait(1);
    EXPECT_FALSE(game.Find("pkUIShopPanel"));
    EXPECT_FALSE(game.Find("pkUIPVEShowMissionDataPanel"));
    EXPECT_TRUE(game.CanTap("BtnReturnMenu"));
}

TEST_F(StagePanels, UnlimitedLivesPlayWithACountOfNone) {
    LoseAllLives();
    // A new player has unlimited lives, so both the start and the retry must go ahead with a count
    // of zero and no offer of a video.
    Player().IsNewPlayer = true;
    Play(PveNormal);
    Leave();
    Tap("Btn_ReTry");
    game.WaitForState(Gameing);
}

TEST_F(StagePanels, AnAdFollowsAStageOnceTheFreeGamesAreUsedUp) {
    ExConfig::mData().freeInterStageSum = 0;
    Play(PveNormal);
    Leave();
    // With no free games left the card stands before the result and has to be tapped away first.
    Tap("pkAdCard/TapAnywhere");
    Reach("Btn_ReTry");
}

TEST_F(StagePanels, AStageThatDoesNotExistLeavesThePlayerInTheLobby) {
    game.ExpectError("");
    StageEntry::Open(9999);
    game.Wait(0.5f);
    EXPECT_FALSE(game.Find("pkUIPVEShowMissionDataPanel"));
    // The failed opening must not leave a blur request behind, which would keep the lobby blurred.
    EXPECT_EQ(CameraBlurEffect::Instance()->RequestCount(), 0);
}

TEST_F(StagePanels, TheGuidePassesOnOnlyATapOnItsTarget) {
    for (const bool onTarget : {false, true}) {
        PlayerGuideManager::GuideNext();
        StageEntry::Open(1);
        game.Wait(0.6f);
        // This early tap must not start the stage; the hand has to be there a second later.
        game.TapAt(game.CenterOf("BtnPlay"));
        game.Wait(1);
        ASSERT_TRUE(game.IsShown("pkUIFigerTap/Hand"));
        game.TapAt(game.CenterOf(onTarget ? "BtnPlay" : "pkUIPVEShowMissionDataPanel/BtnClose"));
        EXPECT_FALSE(game.Find("pkUIGuidePanel"));
        // Works only if the guide swallowed the tap before it: had that tap been passed on, the
        // panel would already be closed.
        if (!onTarget) Tap("pkUIPVEShowMissionDataPanel/BtnClose");
        game.Wait(0.5f);
    }
    game.WaitForState(Gameing);
}

TEST_F(StagePanels, TheLevelBarPaysEveryLevelOnceHoweverEarlyItIsHidden) {
    const auto& levels = LevelUpC::mLevel();
    Object& bar = game.Make(R"(<Node use="level-bar"/>)");
    // The bar is hidden at once, twice on its way, and after it has finished.
    for (const float seconds : {0.f, 0.5f, 1.5f, 6.f}) {
        Player().SetPlayerLevel(1);
        Player().SetPlayerNowEXP(5);
        const int money = Player().PlayerMoney, diamonds = Player().PlayerDiamond;
        bar.SetActive(true);
        // Exactly the experience of levels 1 to 3, so level 1 with 5 points must end as level 4
        // with 5 points, whenever the bar is hidden.
        bar.Require<UIPlayerLevelPanel>().Init(levels[1].exp + levels[2].exp + levels[3].exp, true);
        game.Wait(seconds);
        // The running bar holds the waiting panel, which blocks the screen, and has let go of it
        // after six seconds.
        EXPECT_EQ(pkUIWaittingPanel::Instance()->ReferenceCount(), seconds < 6 ? 1 : 0);
        bar.SetActive(false);
        // Gives a late second payment time to happen before the sums are checked.
        game.Wait(6);

        EXPECT_EQ(Player().GetPlayerLevel(), 4);
        EXPECT_EQ(Player().GetPlayerNowEXP(), 5);
        // Levels 1 and 3 pay coins and level 2 pays diamonds.
        EXPECT_EQ(Player().PlayerMoney, money + levels[1].number + levels[3].number);
        EXPECT_EQ(Player().PlayerDiamond, diamonds + levels[2].number);
        EXPECT_EQ(pkUIWaittingPanel::Instance()->ReferenceCount(), 0);
    }
}

}  // namespace
}  // namespace wm
