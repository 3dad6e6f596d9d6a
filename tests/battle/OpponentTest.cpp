/*
 * Plays matches against the computer rival and compares what he scores with the rings he planned
 * beforehand. A test picks a row of the field table, alters its copy if needed and hands it to
 * Play, which makes it the current field and enters its stage. The rival's plan and his battle
 * record are then read while game time runs forward. Some tests look only at the planning, and the
 * last one judges pairs of distances without any match.
 */
#include <numeric>

#include "battle/BattleFixture.h"
#include "battle/BattleTargetManager.h"
#include "battle/versus/ModelPvpRoundOffLine.h"
#include "battle/versus/PlayerAI.h"
#include "battle/versus/Verdict.h"
#include "frame/GameDataCenter.h"
#include "progress/SaveManager.h"

namespace wm {
namespace {

// Positions in the field table, which Field() uses as an index.
constexpr int kRushField = 0, kRoundField = 5;

int Sum(const std::vector<int>& rings) {
    return std::accumulate(rings.begin(), rings.end(), 0);
}

class Opponent : public BattleTest {
protected:
    /// On a copy of the field, which the test may have changed.
    void Play(const PvpFieldData& row) {
        // The member keeps the copy alive after the caller's row is gone. The field is made
        // current before CurStageData() is read to enter.
        field = row;
        GameDataCenter::Instance()->SetCurPVPFieldData(field);
        archer.Enter(GameDataCenter::Instance()->CurStageData());
    }

    static PvpFieldData Field(int id) { return PvpFieldInfoC::mPvpFields()[id]; }
    PlayerAI& Rival() const { return archer.Model().GetPlayerByID(kComputerPlayerID)->Require<PlayerAI>(); }

    PvpFieldData field;
};

TEST_F(Opponent, EveryFieldCanBeShotAndItsRivalScoresWhatHePlans) {
    for (const PvpFieldData& row : PvpFieldInfoC::mPvpFields()) {
        SCOPED_TRACE(row.stageName);
        Play(row);
        game.WaitUntil([&] { return Bowman().IsDraw(); });
        EXPECT_EQ(archer.Shoot(*BattleManager::Instance()->TargetManager().GetTarget(kLocalPlayerID)), 10);
        const PlayerBattleDataBase& record = *Rival().PlayerBattleData();
        const std::vector<int>& plan = Rival().CurAIModle().ArrowRings();
        if (row.modeType == ModelType::PvpLimit) {
            // The plan's sum can only be compared once the match is over, when no more arrows add
            // to the total.
            game.WaitForState(GameOver, 60);
            EXPECT_EQ(record.mCurRingTotal, Sum(plan));
        } else {
            // The wait ends at his first scoring arrow, so the comparison relies on a plan that
            // starts with a ring above zero.
            game.WaitUntil([&] { return record.mCurRing > 0; });
            EXPECT_EQ(record.mCurRing, plan.front());
        }
        BackToLobby();
    }
}

TEST_F(Opponent, EachLevelIsStrongerThanTheOneBelow) {
    GetPrefs().SetString("PvpLimitStorage3001", "3001|1|60|7|1");
    GetPrefs().SetString("PvpRoundStorage4001", "4001|1|8|1|0");
    for (const int id : {kRushField, kRoundField}) {
        Play(Field(id));
        std::map<int, std::vector<int>> totals;
        // Each call draws a new level and a new plan, so 600 of them gather a sample for every
        // level without playing a match.
        for (int match = 0; match < 600; ++match) {
            Rival().InitBattleData();
            totals[Rival().CurAIModle().AiLevel()].push_back(Sum(Rival().CurAIModle().ArrowRings()));
        }
        // A level that was never drawn gives 0 / 0.0, which is NaN, and then the comparisons below
        // fail instead of passing unnoticed.
        const auto mean = [&](int level) { return Sum(totals[level]) / static_cast<double>(totals[level].size()); };
        EXPECT_GT(mean(2), mean(1) + 5);
        EXPECT_GT(mean(3), mean(2) + 5);
        BackToLobby();
    }
}

TEST_F(Opponent, ARushPlanSpreadsItsWholeTotalOverPossibleRings) {
    for (const auto& [total, shots, balance] : {std::tuple(42, 7, 0.85f), {68, 7, 1.f}, {20, 8, 0.5f}, {95, 9, 0.9f}}) {
        const std::vector<int> rings = AIModleLimit::InitArrowRings(total, shots, balance);
        // A total beyond ten rings a shot is cut: 95 over 9 shots becomes 90, while 68 over 7 fits
        // under 70 and must be met exactly.
        EXPECT_EQ(Sum(rings), std::min(total, 10 * shots));
        EXPECT_GE(std::ranges::min(rings), 1);
        EXPECT_LE(std::ranges::max(rings), 10);
    }
}

TEST_F(Opponent, WithNoShotsPlannedHeOnlyWaits) {
    PvpFieldData idle = Field(kRushField);
    idle.secondPowerCoefficient = 0;
    // The coefficient has to be changed before this call, because Play copies the row. The loop
    // after it redraws until a plan comes out empty.
    Play(idle);
    while (!Rival().CurAIModle().ArrowRings().empty()) Rival().InitBattleData();
    Rival().ReadyShoot();
    game.WaitForState(GameOver, 60);
    EXPECT_EQ(Rival().PlayerBattleData()->mCurRingTotal, 0);
}

TEST_F(Opponent, HeDoesNotShootOnceTheClockOrHisTurnHasEnded) {
    for (const int id : {kRushField, kRoundField}) {
        PvpFieldData hurried = Field(id);
        hurried.timer = id == kRushField ? 1 : 0;
        Play(hurried);
        game.WaitForState(GameOver, 120);
        // Two more seconds after the end would let a late arrow reach the record.
        game.Wait(2);
        EXPECT_EQ(Rival().PlayerBattleData()->mCurRing, 0);
        BackToLobby();
    }
}

TEST_F(Opponent, ARingOfZeroIsAMissAndTheMatchGoesOn) {
    PvpFieldData hopeless = Field(kRoundField);
    hopeless.firstPowerCoefficient = 0;
    Play(hopeless);
    game.WaitForState(GameOver, 240);
    // The unchecked cast holds only because this match is played on the round field.
    const auto& record = static_cast<const PB_RoundData&>(*Rival().PlayerBattleData());
    // All seven arrows are counted although none scored, so a planned zero uses up its arrow
    // instead of stalling the match.
    EXPECT_EQ(record.mArrowCoumt, 7);
    EXPECT_EQ(record.mRingSum, 0);
    EXPECT_EQ(record.mFianlDis, kMissDistance);
}

TEST(PlayOff, IsJudgedByTheDistancesAsShown) {
    using enum GameRusult;
    // 2.001 and 2.004 differ by 0.003 and still draw. A distance of -1 loses even to 70, and when
    // both are -1 the player loses.
    const std::tuple<float, float, GameRusult> cases[] = {{1.2f, 3, win}, {3, 1.2f, loss}, {2.001f, 2.004f, draw},
                                                          {70, -1, win},  {-1, 70, loss},  {-1, -1, loss},
                                                          {NAN, 0, draw}};
    for (const auto& [player, enemy, verdict] : cases) {
        EXPECT_EQ(JudgeFinalRoundState(player, enemy), verdict) << player << " against " << enemy;
    }
}

}  // namespace
}  // namespace wm
