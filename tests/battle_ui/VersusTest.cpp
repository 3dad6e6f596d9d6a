/*
 * Plays the two versus modes, rush and rounds, from the menu through the matching screen and the
 * fight to the payout. VersusFixture gives every test a purse of 1000, so Gain() reads directly as
 * winnings less fees. The rival's rings are planned in advance, and the helpers read that plan to
 * win, tie or lose on purpose. Collect then checks the verdict under a hail of taps, and the sums
 * afterwards show that nothing was paid twice.
 */
#include <numeric>

#include "battle/archer/PlayerAuthority.h"
#include "battle_ui/UIPlayerLevelPanel.h"
#include "battle_ui/VersusFixture.h"
#include "battle_ui/versus/Match.h"
#include "battle_ui/versus/entry/UIMatchingPanelBG.h"
#include "battle_ui/versus/entry/UIPVPMapChangePanel.h"
#include "battle_ui/versus/fight/RoundOverlays.h"
#include "config/tables/ExConfig.h"
#include "config/tables/RewardTables.h"
#include "engine/ui/Widgets.h"
#include "frame/panels/NewUIManager.h"

namespace wm {
namespace {

using enum EGameStateType;

// The first field of either mode: a fee of 50, an award of 100, and a tenth withheld.
constexpr int kFee = 50, kWinnings = 90, kRefund = 45, kVideoAfterWin = 25, kVideoAfterLoss = 25;

using VersusMenu = VersusFixture;

TEST_F(VersusMenu, TurnsItsCardsAndRefusesAFeeThatCannotBePaid) {
    Tap("Rush");
    Reach(OnCard(0, "BtnRule"));
    EXPECT_FALSE(game.IsShown("Btn_Left"));
    Tap(OnCard(0, "BtnRule"));
    EXPECT_NE(game.TextOf(OnCard(0, "Txt_Rule")).find("40 seconds"), std::string::npos);

    const Vec2 middle = ScreenSize() / 2.f;
    // A swipe of 45 leaves the card where it is, while one of 300 turns it.
    game.Drag(middle, middle - Vec2(45, 0));
    EXPECT_FALSE(game.IsShown("Btn_Left")) << "too short a swipe";
    game.Drag(middle, middle - Vec2(300, 0));
    EXPECT_FALSE(game.Find(OnCard(0, "Txt_Rule")));
    // The swipe has already reached card 1, so three taps lead to card 4, the last, where the
    // right button disappears.
    for (int card = 2; card < 5; ++card) Tap("Btn_Right");
    Tap(OnCard(4, "ImgBG"));
    // The last field costs more than the purse holds, so the tap brings a message in place of a
    // match.
    game.WaitUntil([&] { return game.IsShown("pkUISimpleCommonTips/Info"); });
    EXPECT_FALSE(game.IsShown("Btn_Right"));
    EXPECT_FALSE(game.Find(OnCard(4, "BtnWVForFree")));
    EXPECT_FALSE(game.Find("pkUIPVPMatchingPanel"));

    // Changing the mode goes back to the first card.
    Tap("BtnRound");
    EXPECT_EQ(game.TextOf(OnCard(0, "Txt_MissionName")), "Clover Field");
    Tap("BtnLeave");
    Reach("Rush");
}

TEST_F(VersusMenu, EachModeShowsAsManyCardsAsItHasFields) {
    // A copy of field 0, a rush field, under a new id gives that mode a sixth card. Rounds must
    // stay at five, its last being card 4.
    Shared<Table<PvpFieldData>>().Add(99, PvpFieldInfoC::mPvpFields()[0]);
    Tap("Rush");
    for (int card = 1; card < 6; ++card) Tap("Btn_Right");
    Reach(OnCard(5, "BtnRule"));
    Tap("BtnRound");
    EXPECT_TRUE(game.Find(OnCard(4, "ImgBG")));
    EXPECT_FALSE(game.Find(OnCard(5, "ImgBG")));
}

TEST_F(VersusMenu, AMatchCanBeCalledOffForFiveSecondsAtNoCost) {
    Tap("Rush");
    TapTwice(OnCard(0, "ImgBG"));
    game.Wait(4);
    TapTwice("BtnBack");
    // Far longer than matching lasts, so a match that was not really called off would have started
    // by now.
    game.Wait(10);
    ExpectMenu();
    EXPECT_EQ(Gain(), 0);

    Tap(OnCard(0, "ImgBG"));
    // Past the five seconds the way back is closed, and the fee is taken once the match begins.
    game.Wait(5.5f);
    EXPECT_FALSE(game.CanTap("BtnBack"));
    game.WaitForState(Gameing);
    EXPECT_EQ(Gain(), -kFee);
}

TEST_F(VersusMenu, AVideoPaysTheEntryAndTheMenuReopensOnTheSameCard) {
    Tap("Round");
    Tap("Btn_Right");
    Tap(OnCard(1, "BtnWVForFree"));
    SkipVideo();
    game.Wait(1);
    EXPECT_FALSE(game.Find("pkUIPVPMatchingPanel"));
    TapTwice(OnCard(1, "BtnWVForFree"));
    WatchVideo();
    game.WaitForState(Gameing);
    EXPECT_EQ(CurrentField().stageID, 4002);

    Leave();
    Collect("Loss");
    Tap("BtnBack");
    ExpectMenu();
    EXPECT_TRUE(game.CanTap(OnCard(1, "BtnRule")));
    // The video stood in for the fee and a loss pays nothing, so the purse is untouched.
    EXPECT_EQ(Gain(), 0);
}

TEST_F(VersusMenu, ThePlainListShowsFiveFieldsOfEitherMode) {
    NewUIManager::Instance()->AddUI("pkUIPVPMapChangePanel", UIMatchType::Height, UiType::Full);
    // The panel needs time to be created before Instance() is used, and its rows need time after
    // Init.
    game.Wait(1);
    UIPVPMapChangePanel::Instance()->Init(PVPChangePanelMode::pvpRound);
    game.Wait(1);
    EXPECT_EQ(game.At("Fields/Content").ChildCount(), 5);
    EXPECT_EQ(game.TextOf("TiaoText"), "Rounds");
}

using Payout = VersusFixture;

TEST_F(Payout, TheRivalsLevelIsNeverBelowOne) {
    ExConfig::mData().unlockRush = 0;
    GameDataCenter::Instance()->SetCurPVPFieldData(PvpFieldInfoC::mPvpFields()[0]);
    // Repeated because the rival's level may differ from match to match, and a player at level 1
    // leaves no room below.
    for (int match = 0; match < 8; ++match) {
        Player().SetPlayerLevel(1);
        UIMatchingPanelBG::Open(MatchingPanelState::GameLoss, true);
        Reach("BtnBack");
        EXPECT_GE(std::stoi(game.TextOf("EnemyBadge")), 1);
        // Taken away so that the next pass builds the screen anew and does not read the old badge.
        NewUIManager::Instance()->RemoveUI(game.At("pkUIMatchingBGMeadow"));
    }
}

/// A player who has the round mode, and is one point of experience short of the rush.
class NearlyUnlocked : public VersusFixture {
    void SetUp() override {
        // Skips VersusFixture::SetUp, which would set level 20 and unlock the rush, and so spoil
        // the state wanted here.
        PanelFixture::SetUp();
        Player().SetPlayerLevel(ModelUnlockManager::UnlockLevel(UnLockType::Rush) - 1);
        // One point below what the level asks for: at 100 this would be 99, so the experience of a
        // lost match is enough to complete it.
        Player().SetPlayerNowEXP(UIPlayerLevelManager::RowOf(Player().GetPlayerLevel()).exp - 1);
        ModelUnlockManager::SetClassicUnlockState(UnLockType::Round);
        Resume();
    }
};

TEST_F(NearlyUnlocked, ThePayoutLeadsToTheNewMode) {
    Enter("Round");
    Leave();
    Collect("Loss");
    TapTwice("BtnBack");
    EXPECT_TRUE(game.IsShown("Coin_1")) << "the payout stays until the flash covers it";
    game.WaitUntil([] { return ModelUnlockManager::GetModelUnlock(UnLockType::Rush); });
    EXPECT_FALSE(game.Find("pkUIPVPMatchingPanel"));
}

class Rush : public VersusFixture {
protected:
    // The sum of the rings the rival is going to hit, known before its arrows fly. It belongs to
    // the running match, so Enter must come first.
    int RivalsPlan() const {
        const std::vector<int>& rings = Rival().CurAIModle().ArrowRings();
        return std::accumulate(rings.begin(), rings.end(), 0);
    }

    // Shoots tens and then the remainder: 43 becomes 10, 10, 10, 10 and 3. It stops early if no
    // further shot is allowed.
    void Score(int total) {
        while (archer.Total() < total && archer.WaitUntilReady()) ShootRing(std::min(total - archer.Total(), 10));
    }
};

TEST_F(Rush, AWinPaysOnceAndItsVideoAddsMore) {
    Enter("Rush");
    Score(RivalsPlan() + 1);
    Collect("Win");
    EXPECT_EQ(Gain(), kWinnings - kFee);
    EXPECT_EQ(game.TextOf("Coin_1"), "90");
    EXPECT_EQ(Player().GetPlayerNowEXP(), CurrentField().exp);

    Tap("BtnRV");
    // A video that fails leaves the offer standing, so it can be taken again; the double tap must
    // still bring one video.
    SkipVideo();
    TapTwice("BtnRV");
    WatchVideo();
    ExpectMenu();
    // 90 won less the fee of 50 is 40, and the video adds 25, which makes 65.
    EXPECT_EQ(Gain(), kWinnings - kFee + kVideoAfterWin);
    EXPECT_EQ(Player().GetFast_pvpCountWinCount(), 1);
    EXPECT_EQ(Player().gameCount(), 1);
    // Fits a planned total of 42 beaten by one: 43 points from five arrows.
    EXPECT_EQ(GetPrefs().GetString("PvpLimitStorage3001"), "3001|1|43|5|1");
}

TEST_F(Rush, ATieWithTheRivalsPlannedTotalPaysAsADraw) {
    Enter("Rush");
    Score(RivalsPlan());
    Collect("Draw");
    TapTwice("BtnBack");
    ExpectMenu();
    // A draw gives back 45 of the 50, so it costs the player 5.
    EXPECT_EQ(Gain(), kRefund - kFee);
}

TEST_F(Rush, ALossBehindThePauseDialogPaysOnlyItsVideo) {
    // A high count of games played makes an advertisement due at the end of this match.
    Profile().PlayerPlayStateCount = 100;
    Enter("Rush");
    Tap("BtnReturnMenu");
    // The pause dialog does not stop the clock in versus, so the match ends behind it and has to
    // take the dialog away.
    game.WaitForState(GameOver, 60);
    EXPECT_FALSE(game.Find("pkUIPausePanel"));
    Tap("pkAdCard/TapAnywhere");
    Collect("Loss");
    EXPECT_EQ(Gain(), -kFee);
    Tap("BtnRV");
    WatchVideo();
    ExpectMenu();
    EXPECT_EQ(Gain(), kVideoAfterLoss - kFee);
}

TEST_F(Rush, LeavingLosesWhateverTheScore) {
    Enter("Rush");
    ShootRing(10);
    Leave();
    Collect("Loss");
    EXPECT_EQ(Gain(), -kFee);
    EXPECT_EQ(Player().GetFast_pvpCount(), 1);
}

class Rounds : public VersusFixture {
protected:
    // The cast to a reference throws if the running match is of the other mode, so a wrong setup
    // cannot go unnoticed.
    ModelPvpRoundOffLine& Model() const { return dynamic_cast<ModelPvpRoundOffLine&>(archer.Model()); }

    /// Waits through the rival's turn, which `WaitUntilReady` has no patience for.
    bool WaitForTurn() {
        // Ends on the player's turn or on the end of the match; the result tells the caller which
        // of the two it was.
        game.WaitUntil([this] { return !IsInPlay() || Model().CurAuthority()->IsDraw(); }, 60);
        return IsInPlay();
    }

    /// Ties all three sets, arrow for arrow.
    void ReachThePlayOff() {
        // Three sets of two arrows give six turns. Each copies the rival's ring for the same turn,
        // so every set is level and only the play-off can decide.
        for (int turn = 0; turn < 6 && WaitForTurn(); ++turn) ShootRing(Rival().CurAIModle().ArrowRings().at(turn));
        game.WaitUntil([this] { return Model().IsFinal(); });
    }
};

TEST_F(Rounds, TwoSetsWonEndTheMatch) {
    Enter("Round");
    while (WaitForTurn()) ShootRing(10);
    // Two sets, two players and two arrows each make 8. The third set is not played, hence its
    // dash.
    EXPECT_EQ(Model().CurArrowCount(), 8);
    game.WaitUntil([&] { return game.IsShown("Set1/Player"); });
    EXPECT_EQ(game.TextOf("Set2/Player"), "20");
    EXPECT_EQ(game.TextOf("Set3/Player"), "-");
    Collect("Win");
    TapTwice("BtnBack");
    ExpectMenu();
    EXPECT_EQ(Gain(), kWinnings - kFee);
    EXPECT_EQ(GetPrefs().GetString("PvpRoundStorage4001"), "4001|1|10|1|0");
}

TEST_F(Rounds, TurnsThatTimeOutAndArrowsAtTheRivalsFaceScoreNothing) {
    Enter("Round");
    WaitForTurn();
    // An arrow into the rival's face hits something, yet it must not score for the player.
    EXPECT_EQ(archer.ShootAt(Rival().OwnTarget().GetObject(), {}), 0);
    game.WaitForState(GameOver, 120);
    // A turn that runs out counts as an arrow spent, so the total is again 8 although the player
    // shot once.
    EXPECT_EQ(Model().CurArrowCount(), 8);
    Collect("Loss");
    EXPECT_EQ(Gain(), -kFee);
}

TEST_F(Rounds, ThePlayOffGoesToTheNearerArrow) {
    for (const auto& [ring, verdict] : {std::pair(10, "Win"), std::pair(1, "Loss")}) {
        // A newcomer's rival never finds the ten.
        Profile().mPlayerPvpRoundStorage = {};
        // The record is cleared in memory and in the preferences, or the second pass would no
        // longer meet a newcomer's rival.
        GetPrefs().SetString("PvpRoundStorage4001", "");
        Enter("Round");
        ReachThePlayOff();
        WaitForTurn();
        ShootRing(ring);
        Collect(verdict);
        Tap("BtnBack");
        ExpectMenu();
    }
    // One win pays 90 and two fees cost 100, so the player is 10 down; the loss adds nothing.
    EXPECT_EQ(Gain(), kWinnings - 2 * kFee);
}

/// The pop-up shows a distance of nothing bare; the fight panel and the result show so one that was never measured.
TEST_F(Rounds, APlayOffDistanceShowsHundredthsOfACentimetre) {
    struct Case {
        float distance;
        std::string_view onThePanels, inThePopUp;
    };
    // NaN stands for a distance that was never measured and -1 for a miss; 3.456 is rounded to two
    // places.
    const Case cases[] = {{0, "0.00cm", "0cm"},
                          {std::numeric_limits<float>::quiet_NaN(), "0cm", "0.00cm"},
                          {3.456f, "3.46cm", "3.46cm"},
                          {-1, "miss", "miss"}};
    for (const Case& shot : cases) {
        SCOPED_TRACE(shot.distance);
        EXPECT_EQ(Match::DistanceText(shot.distance), shot.onThePanels);
        NewUIManager::Instance()->AddUI("pkUIPVPRoundShowDistancePanel", UIMatchType::Height, UiType::Top,
                                        [&](UIPVPRoundShowDistancePanel& popUp) { popUp.Init(shot.distance); });
        game.WaitUntil([&] { return game.Find("mShowDistance"); });
        EXPECT_EQ(game.TextOf("mShowDistance"), shot.inThePopUp);
        // Waits until the pop-up has gone by itself, or the next case would read the old one.
        game.WaitUntil([&] { return !game.Find("mShowDistance"); });
    }
}

TEST_F(Rounds, LeavingDuringThePlayOffsCountdownStartsNoTurn) {
    Enter("Round");
    ReachThePlayOff();
    game.Wait(1.5f);
    Leave();
    // Lasts beyond the point where the countdown would have begun a turn, so a timer left running
    // would show in the state.
    game.Wait(2.5f);
    EXPECT_EQ(Model().CurFsmState(), EPvpRoundState::Settlement);
    Collect("Loss");
    EXPECT_EQ(Gain(), -kFee);
}

TEST_F(Rounds, LeavingStopsTheTurnsAndTheNextMatchStartsAfresh) {
    Enter("Round");
    // Leaves while the rival is looking for its target, the moment at which a turn still going on
    // would loose an arrow and raise the count.
    game.WaitUntil([&] { return Rival().CurAIBehaviorType() == AiBehaviourState::FindTarget; }, 60);
    const int turns = Model().CurArrowCount();
    Leave();
    game.Wait(2.5f);
    EXPECT_EQ(Model().CurArrowCount(), turns);
    Collect("Loss");
    Tap("BtnBack");
    ExpectMenu();

    Enter("Round");
    game.WaitUntil([&] { return Model().CurShootPlayer() != nullptr; });
    // The first to shoot must be the side that the new match gave priority, with nothing carried
    // over from the match that was left.
    EXPECT_EQ(Model().CurShootPlayer()->CurPlayerType(), Model().CurPriorType());
    EXPECT_EQ(Gain(), -2 * kFee);
}

}  // namespace
}  // namespace wm
