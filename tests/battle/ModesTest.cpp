/*
 * Plays whole stages in several modes and checks how they end: which states the game passes
 * through and what the settlement record holds. Enter starts a stage and begins to listen, the
 * tests shoot through the archer, and Settled waits for the record and returns it as the mode's
 * own type. Where a stage brings an offer, AcceptOffer and RefuseOffer answer it. Enter empties
 * both lists, so one test can play several stages in a row, going back to the lobby in between.
 */
#include "battle/BattleFixture.h"
#include "battle/modes/StageModels.h"
#include "battle/modes/TutorialModels.h"
#include "config/stages/StageDataManager.h"
#include "frame/GameDataCenter.h"
#include "progress/SaveManager.h"

namespace wm {

namespace {

using testing::ElementsAre;

class ModesTest : public BattleTest {
protected:
    /// Takes the place of the fight panel at the end, so that the battle stays to be looked at.
    void Enter(std::shared_ptr<NewStageData> stage) {
        // Entering comes first, so `states` holds only what follows the start of play and not the
        // steps that led there.
        archer.Enter(std::move(stage));
        states.clear();
        settlements.clear();
        GameMain::ChangeGameStateEvent().Subscribe(&mWatcher,
                                                   [this](EGameStateType state) { states.push_back(state); });
        archer.Model().RegisterGameSettlementUI([this](const BattleRecord& record) { settlements.push_back(record); });
    }
    void Enter(int stageID) { Enter(StageDataManager::LoadStageData(stageID)); }

    template <class Record>
    const Record& Settled() {
        game.WaitUntil([this] { return !settlements.empty(); }, 90);
        // Leaves time for a wrong second settlement to arrive before exactly one is demanded.
        game.Wait(3);
        EXPECT_EQ(settlements.size(), 1u);
        // Throws if the record is of another type, so the type is checked as well. The result
        // belongs to `settlements`; do not use it after the next Enter, which clears them.
        return dynamic_cast<const Record&>(*settlements.front());
    }

    void AnswerOffer(std::string_view button) {
        game.WaitUntil([this] { return game.Find("pkUISupplyPanel") != nullptr; }, 90);
        game.Wait(0.5f);
        game.Tap(fmt::format("pkUISupplyPanel/{}", button));
        // Returns only when the answer has taken effect, so the caller goes on in a resumed or
        // finished game.
        game.WaitUntil([] { return State() != Resurrect; });
    }
    void AcceptOffer() { AnswerOffer("BtnWV"); }
    void RefuseOffer() { AnswerOffer("BtnClose"); }

    std::vector<EGameStateType> states;
    std::vector<BattleRecord> settlements;

private:
    // Declared last and so destroyed first, before the lists that the callbacks write to.
    Tracked mWatcher;
};

TEST_F(ModesTest, TheTopScoreOnTheLastArrowWinsWithoutAnOffer) {
    // Two arrows of 10 reach the top score of 20 just as the arrows run out. The win must take
    // precedence over the offer of more.
    Enter(Stage(ModelType::PveNormal, 2, 20));
    archer.PlayOut();
    const auto& record = Settled<PB_pveNormalData>();
    EXPECT_EQ(record.mCurRingTotal, 20);
    EXPECT_EQ(record.mResidueArrowCount, 0);
    EXPECT_THAT(states, ElementsAre(GameOver));
}

TEST_F(ModesTest, TwoResurrectionsGiveTwoArrowsEachAndThenTheGameIsLost) {
    Enter(Stage(ModelType::PveNormal, 1, 20));
    archer.Miss();
    for (int offer = 0; offer < 2; ++offer) {
        AcceptOffer();
        archer.Miss();
        archer.Miss();
    }
    // One arrow at first and two after each offer: 1 + 2 + 2 = 5. The third Resurrect passes to
    // GameOver without an answer.
    EXPECT_EQ(Settled<PB_pveNormalData>().mUseArrowSum, 5);
    EXPECT_THAT(states, ElementsAre(Resurrect, Gameing, Resurrect, Gameing, Resurrect, GameOver));
}

TEST_F(ModesTest, TheClockStopsADrawAndAResurrectionRestartsItAndTheTargets) {
    TargetData target = Rings();
    // Carries the target 2 to the side in 10 seconds. An x below 0.1 after the resurrection shows
    // that the movement began again.
    target.mOnceAnimationList = {Move({2, 0, 0}, 10)};
    Enter(Stage(ModelType::PveLimit, 5, 99, {target}));
    game.Step(2);
    std::vector<int> shown;
    dynamic_cast<TimeLimitModel&>(archer.Model()).RegisterCountDownUI([&](int seconds) { shown.push_back(seconds); });
    archer.WaitUntilReady();
    // The bow is still drawn when the time runs out. The later release must loose nothing, which
    // the count of 0 used arrows confirms at the end.
    archer.Draw();
    game.WaitForState(Resurrect);
    game.Release();
    AcceptOffer();
    game.Step(2);
    // The first clock runs down to 0, and 14 is the first report of the renewed one.
    EXPECT_THAT(shown, ElementsAre(3, 2, 1, 0, 14));
    EXPECT_LT(Face().GetObject().Position().x, 0.1f);
    RefuseOffer();
    EXPECT_EQ(Settled<PB_pveLimitData>().mUseArrowSum, 0);
}

TEST_F(ModesTest, AnArrowInTheAirWhenTheTimeIsUpStillWins) {
    Enter(Stage(ModelType::PveLimit, 9, 10, {Rings({0, 0, 25})}));
    const double start = game.GetWorld().Time();
    archer.WaitUntilReady();
    archer.Draw();
    // Holds the aim until shortly before the time is up. The target stands at 25 instead of the
    // usual 15, so the arrow is still flying when the clock ends.
    while (game.GetWorld().Time() < start + 7.8) {
        archer.AimAt(Face().GetObject(), {});
        archer.Hold();
    }
    archer.Release();
    EXPECT_EQ(Settled<PB_pveLimitData>().mCurRingTotal, 10);
    // No Resurrect appears, so the offer was held back while the arrow could still decide the
    // stage.
    EXPECT_THAT(states, ElementsAre(GameOver));
}

TEST_F(ModesTest, TheHostageStageIsWonByTheBanditsAndLostByTheHostageOrTheClock) {
    const auto stage = Stage(
        ModelType::PveHostage, 8, 10,
        {Target("hostage", {0, 0, 15}, TargetType::Hostage), Target("bandit", {2, 0, 15}, TargetType::Terrorist)});
    Enter(stage);
    archer.PlayOut();
    EXPECT_TRUE(Settled<PB_pveHostageData>().mIsWin);
    // The top score is 10, the worth of the one bandit, so the win needs nothing from the hostage.
    EXPECT_EQ(archer.Total(), archer.Model().PveStageData().NeedScore3);

    BackToLobby();
    Enter(stage);
    // The hostage was listed first and is face 0. Hitting it ends the stage at once, without an
    // offer.
    archer.Shoot(Face(0));
    EXPECT_FALSE(Settled<PB_pveHostageData>().mIsWin);
    EXPECT_EQ(Settled<PB_pveHostageData>().mEnd, StageEnd::HostageHit);
    EXPECT_THAT(states, ElementsAre(GameOver));

    BackToLobby();
    Enter(stage);
    // Nobody shoots, so the clock brings the offer, and refusing it settles the stage as out of
    // time.
    RefuseOffer();
    EXPECT_FALSE(Settled<PB_pveHostageData>().mIsWin);
    EXPECT_EQ(Settled<PB_pveHostageData>().mEnd, StageEnd::OutOfTime);
}

TEST_F(ModesTest, ZombiesMustFallBeforeOneCrossesTheLine) {
    std::vector zombies{Target("zombie", {-1, 0, 16}, TargetType::Zombie),
                        Target("zombie", {1, 0, 20}, TargetType::Zombie)};
    // Each zombie walks 14 towards the archer in 20 seconds, the first from 16 to 2 and the second
    // from 20 to 6.
    for (TargetData& zombie : zombies) zombie.mOnceAnimationList = {Move({0, 0, -14}, 20)};
    const auto stage = Stage(ModelType::PveZombie, 8, 20, zombies);
    Enter(stage);
    archer.PlayOut();
    EXPECT_EQ(Settled<PB_pveZombieData>().mCurRingTotal, 20);
    EXPECT_EQ(Settled<PB_pveZombieData>().mEnd, StageEnd::Played);

    BackToLobby();
    Enter(stage);
    // Only the nearer zombie falls, for 10 points. The other walks on over the line, which loses
    // the stage without an offer.
    archer.Shoot(Face(0));
    EXPECT_EQ(Settled<PB_pveZombieData>().mCurRingTotal, 10);
    EXPECT_EQ(Settled<PB_pveZombieData>().mEnd, StageEnd::ZombieThrough);
    EXPECT_THAT(states, ElementsAre(GameOver));
}

TEST_F(ModesTest, AnArrowThatPiercesTheLastZombieScoresHoweverFarItFliesOn) {
    TargetData zombie = Plate({0, 1.5f, 12});
    zombie.mTargetType = TargetType::Zombie;
    // One arrow cannot make 999 points and the ring target is no zombie, so only the fall of the
    // last zombie can end this stage.
    Enter(Stage(ModelType::PveZombie, 5, 999, {zombie, Rings({40, 0, 120})}));
    Loose();
    EXPECT_GT(Settled<PB_pveZombieData>().mCurRingTotal, 0);
}

TEST_F(ModesTest, InTheTutorialAMissIsFreeAndTheWindWaitsForTheFirstHit) {
    Enter(1000);
    EXPECT_FALSE(game.Find("pkEffect_ready_go"));
    archer.Miss();
    archer.WaitUntilReady();
    // Still calm after the miss; the wind may come only once a face has been hit.
    EXPECT_EQ(archer.Model().CurWindOffset(), Vec3());
    archer.Shoot(Face());
    archer.WaitUntilReady();
    EXPECT_NE(archer.Model().CurWindOffset(), Vec3());
    archer.PlayOut();
    // The miss is not counted: the hit above and three more arrows from PlayOut make 4.
    EXPECT_EQ(Settled<PB_pveNormalData>().mUseArrowSum, 4);
}

TEST_F(ModesTest, BothTutorialsHearWhenTheAimMeetsAndLeavesAFace) {
    for (const ModelType mode : {ModelType::TutorialStage, ModelType::AdventrueTutorial}) {
        Enter(Stage(mode, 3, 30, {Rings({-1, 0, 15})}));
        std::vector<bool> reports;
        // The cast to a reference throws if either mode runs on a model that is no TutorialModel.
        dynamic_cast<TutorialModel&>(archer.Model()).RegisterFindTargetState([&](bool on) { reports.push_back(on); });
        archer.WaitUntilReady();
        archer.Draw();
        archer.AimAt(Face().GetObject(), {});
        // 2 above the centre is off the face. Reports come when the aim changes between on and
        // off, so the two aims give one true and one false.
        archer.AimAt(Face().GetObject(), {0, 2, 0});
        archer.Release();
        EXPECT_THAT(reports, ElementsAre(true, false));
        BackToLobby();
    }
}

TEST_F(ModesTest, TheAdventureTutorialEndsByScoreAlone) {
    Enter(Stage(ModelType::AdventrueTutorial, 1, 20));
    archer.PlayOut();
    // The stage allows 1 arrow but needs 20 points, which takes two hits of 10. The count
    // therefore runs on below zero: 1 - 2 = -1.
    EXPECT_EQ(Settled<PB_pveNormalData>().mResidueArrowCount, -1);
}

TEST_F(ModesTest, AnArrowThatLandsAfterThePlayerLeftChangesNothing) {
    for (const int topScore : {10, 99}) {  // it would win; it would bring an offer
        Enter(Stage(ModelType::PveNormal, 1, topScore));
        Loose();
        // Leaves while the arrow is still in the air. Settled then waits long enough for a late
        // hit to show itself as a changed score or a further state.
        BattleManager::Instance()->UIExitGame();
        EXPECT_EQ(Settled<PB_pveNormalData>().mCurRingTotal, 0);
        EXPECT_THAT(states, ElementsAre(GameExit));
        BackToLobby();
    }
}

TEST_F(ModesTest, RetriesStartAfreshAndLeaveNothingBehind) {
    // Counts the faces under the game's root, so targets left over from an earlier round would
    // raise the number and missing ones lower it.
    const auto census = [this] { return GameMain::Instance()->GetObject().GetAllInChildren<TargetScoreBase>().size(); };
    Enter(Stage(ModelType::PveLimit, 30, 20, {Plate({-1, 1, 15}), Plate({1, 1, 15})}));
    const std::size_t faces = census();
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(archer.Total(), 0);
        EXPECT_EQ(census(), faces);
        archer.PlayOut();
        EXPECT_EQ(archer.Total(), archer.Model().PveStageData().NeedScore3);
        BattleManager::Instance()->UIBattleFinish();
        game.Step(2);
        EXPECT_FALSE(game.Find("pkArrowReed"));
        // Retries through the game's own state instead of Enter, since the clearing between rounds
        // is what is tested.
        GameMain::Instance()->ChangeState(BattleRetry);
        game.WaitForState(Gameing);
    }
}

TEST_F(ModesTest, AStageThatCannotBePlayedLeadsBackToTheLobbyForFree) {
    // Makes a fresh, playable stage of two targets and alters it in one place, so each case has a
    // single reason to fail.
    const auto changed = [](auto change) {
        const auto stage = Practice({Rings(), Rings()});
        change(*stage);
        return stage;
    };
    // Beside each stage stands a part of the error that it must log.
    const std::pair<std::shared_ptr<NewStageData>, const char*> cases[] = {
        {nullptr, "no file"},
        {Practice({}), "no targets"},
        {Practice({Target("post", {})}), "has a face"},
        {Practice({Target("unicorn", {})}), "pkTarget_unicorn"},
        {Practice({Target("ring", {}, TargetType::Normal, TargetDeathType::Broken)}), "pkTarget_ringchips"},
        {changed([](NewStageData& stage) { stage.newStageMapName = "pkMoon"; }), "pkMoon"},
        {changed([](NewStageData& stage) { stage.StageSceneName = "77"; }), "coin table"},
        {changed([](NewStageData& stage) { stage.mModleType = ModelType::PvpFind; }), "没有该模式：3"},
        {changed([](NewStageData& stage) {
             // Target 0 gets id 1 and parent 2, target 1 gets id 2 and parent 1, so each hangs
             // from the other.
             stage.mTargets[0].mID = stage.mTargets[1].mFatherNodeID = 1;
             stage.mTargets[1].mID = stage.mTargets[0].mFatherNodeID = 2;
         }),
         "circle"},
        {changed([](NewStageData& stage) { stage.mTargets[1].mLocalScale.y = 0; }), "scale of nothing"},
        {changed([](NewStageData& stage) { stage.NeedScore2 = -5; }), "score below 0"},
        {changed([](NewStageData& stage) { stage.WindLevel = -999999; }), "no wind level -999999"},
    };
    const int lives = Player().NowHP();
    for (const auto& [stage, error] : cases) {
        // Announced beforehand, because an unexpected error in the log fails the test.
        game.ExpectError(error);
        GameDataCenter::Instance()->SetCurStageData(stage);
        // Starts the loading directly, as these stages never reach a playable battle and the game
        // must find its own way back to the lobby.
        GameMain::Instance()->ChangeState(BattleResourceLoading);
        game.WaitForState(LobbyFinish);
        EXPECT_FALSE(BattleManager::RunningModel()) << error;
    }
    EXPECT_EQ(Player().NowHP(), lives);
    // After all those failures an ordinary stage must still load and score.
    archer.Enter(Practice());
    EXPECT_EQ(ShootRings({}), 10);
}

TEST_F(ModesTest, AHumanHandScoresWellButNotPerfectly) {
    // Eight perfect arrows would make 80, so at least one must fall short, while more than 55 asks
    // for an average of about 7. Practice has arrows to spare and does not end early.
    archer.skill = {.error = 10, .delay = 0.2f};
    Enter(Practice());
    for (int arrow = 0; arrow < 8; ++arrow) archer.Shoot(Face());
    EXPECT_GT(archer.Total(), 55);
    EXPECT_LT(archer.Total(), 80);
}

}  // namespace

}  // namespace wm
