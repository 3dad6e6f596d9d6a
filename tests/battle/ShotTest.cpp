/*
 * Drives the bow with simulated fingers and follows the arrow from the draw through its flight to
 * the hit. The first tests check which touches draw, cancel or shoot, reading the arrow's and the
 * bow's state, and then how the sight drifts. Later ones cover wind, misses, the close camera and
 * slow motion, each entering a stage built for the purpose. The last two check numbers alone: the
 * attributes that equipment yields, and the parabola's arithmetic.
 */
#include "battle/BattleFixture.h"
#include "battle/archer/PlayerAniController.h"
#include "battle/cameras/ArrowCameraLogic.h"
#include "battle/cameras/BattleCameraRoot.h"
#include "battle/cameras/SceneCamera.h"
#include "battle/shot/ArrowLine.h"
#include "battle/shot/ArrowLogic.h"
#include "engine/render/Camera.h"
#include "frame/GameDataCenter.h"
#include "progress/SaveManager.h"

namespace wm {

namespace {

class ShotTest : public BattleTest {
protected:
    // Needs an arrow on the bow: CurLifeArrow() is empty for a while after a shot, as the
    // slow-motion test relies on.
    ArrowState Arrow() const { return Bowman().CurLifeArrow()->CurArrowStage(); }
    Camera& SceneView() const { return archer.Model().BattleCamera().CurSceneCamera().CurCamera(); }
    void EnterPractice() {
        archer.Enter(Practice());
        archer.WaitUntilReady();
    }
};

TEST_F(ShotTest, AnEarlyLiftCancelsAndTheNextTouchDrawsAgain) {
    EnterPractice();
    game.Press({540, 900});
    // Too short for a full draw, so the lift must put everything back.
    game.Wait(0.3f);
    game.Release();
    game.Wait(1);
    EXPECT_EQ(Arrow(), ArrowState::Birth);
    // The view is 36 wide at rest and 30 when drawn, so this shows that the zoom has been undone.
    EXPECT_EQ(SceneView().sensorSize.x, 36);
    EXPECT_EQ(ShootRings({}), 10);
}

TEST_F(ShotTest, NoArrowIsWastedBeforeTheCameraHasArrived) {
    archer.Enter(Practice());
    // Drawn without WaitUntilReady(), unlike in EnterPractice(), so the touch comes while the
    // camera is still on its way.
    archer.Draw();
    archer.Release();
    EXPECT_EQ(Arrow(), ArrowState::Birth);
}

TEST_F(ShotTest, OnlyTheLastFingerToLiftShootsAndNoDrawStartsBeforeTheNextArrow) {
    EnterPractice();
    archer.Draw();
    game.Press({400, 900}, 1);
    // The finger that began the draw lifts first, but the second one still holds the bow.
    game.Release(0);
    EXPECT_EQ(Arrow(), ArrowState::Birth);
    game.Release(1);
    EXPECT_EQ(Arrow(), ArrowState::Fly);

    archer.WaitForHit();
    // Pressed right after the hit and held for 0.9 seconds, which would start a draw if the next
    // arrow were there.
    game.Press({540, 900});
    game.Wait(0.9f);
    EXPECT_EQ(Bowman().CurArmAnimator()->CurBowState(), BowState::Idle);
}

TEST_F(ShotTest, ATouchOnTheInterfaceDoesNotDraw) {
    EnterPractice();
    game.Make(R"(<Canvas match="width" layer="5"><Button name="Cover" size="300"/></Canvas>)");
    // One frame lets the new canvas take its place before the press lands on its button in the
    // middle of the screen.
    game.Step();
    game.Press(ScreenSize() / 2.f);
    game.Wait(1);
    EXPECT_EQ(Bowman().CurArmAnimator()->CurBowState(), BowState::Idle);
}

TEST_F(ShotTest, TheSightDriftsOnToItsBorderAndThenTheSceneScrolls) {
    EnterPractice();
    archer.Draw();
    game.Step(2);
    EXPECT_FLOAT_EQ(SceneView().sensorSize.x, 30);
    const float rest = Bowman().SightPoint().x;

    game.MoveTo(ScreenSize() / 2.f - Vec2(300, 0));  // counts as 40 pixels
    game.Wait(2);
    // The sight moves 0.08 of the width a second: 0.08 * 2 * 1080 = 172.8 pixels. That is short of
    // the border at 367.2, so the lens has not shifted yet.
    EXPECT_NEAR(rest - Bowman().SightPoint().x, 0.08f * 2 * 1080, 4);
    EXPECT_EQ(SceneView().lensShift.x, 0);

    // At 86.4 pixels a second the border is reached after 4.25 seconds, so the remaining time goes
    // into scrolling, up to its own limit.
    game.Wait(20);
    EXPECT_NEAR(rest - Bowman().SightPoint().x, 0.34f * 1080, 0.1f);
    EXPECT_NEAR(SceneView().lensShift.x, -(0.7f + 1.3f / 6), 0.001f);

    // Stopping before the finger lifts makes the release shoot nothing, so the arrow stays on the
    // bow.
    Bowman().StopDraw();
    game.Release();
    EXPECT_EQ(SceneView().lensShift, Vec2());
    EXPECT_EQ(Arrow(), ArrowState::Birth);
}

TEST_F(ShotTest, TheWindMovesTheArrowByWhatTheArrowDoesNotResist) {
    const auto stage = Practice();
    // Set before entering, so that the battle starts with this wind.
    stage->WindLevel = 5;
    archer.Enter(stage);
    WindInfo shown;
    archer.Model().RegisterChangeWindUI([&](const WindInfo& wind) { shown = wind; });
    EXPECT_EQ(ShootRings({}), 10);

    // The archer no longer corrects his aim for the wind, so the offset at the target is the
    // wind's doing alone.
    archer.mindsWind = false;
    GameDataCenter::Instance()->mPlayerBattleAttributeInfo.CurWindResist = 0.5f;
    archer.WaitUntilReady();
    // Kept now, because the bow lets go of this arrow once it is shot and its resting place is
    // measured below.
    const Handle arrow = Bowman().CurLifeArrow();
    EXPECT_LT(ShootRings({}), 10);
    const Vec2 missed(arrow->GetObject().ToWorld(kForward * 0.7f) - Face().GetObject().Position());
    const float angle = glm::radians(static_cast<float>(shown.mAngle));
    // The push is 12 pixels for each unit of force, and a resistance of 0.5 leaves half: a force
    // of 2 would give 2 * 12 * 0.5 = 12 pixels.
    const Vec2 pixels = Vec2(std::cos(angle), std::sin(angle)) * shown.mWindForce * 12.f * 0.5f;
    // 2160 / 15 turns a metre into 144 pixels, so the tolerance of 4 pixels is under 3
    // centimetres.
    EXPECT_LT(glm::distance(missed * 2160.f / 15.f, pixels), 4);
}

TEST_F(ShotTest, EveryKindOfMissScoresNothingAndPlayGoesOn) {
    EnterPractice();
    const Handle arrow = Bowman().CurLifeArrow();
    EXPECT_EQ(archer.Miss(), 0);
    EXPECT_FALSE(arrow->GetObject().IsActive()) << "the wall swallows it";

    // What was aimed at is gone when the arrow arrives.
    game.At("mBackWall").SetActive(false);
    // Loose() returns with the arrow still in the air, which leaves time to take the target away.
    Loose();
    Object& target = Face().Target()->GetObject();
    target.SetActive(false);
    EXPECT_EQ(archer.WaitForHit(), 0);
    target.SetActive(true);

    EXPECT_EQ(archer.Miss(), 0) << "with no wall, the ray meets nothing";
    EXPECT_EQ(ShootRings({}), 10);
    // Four shots were made, three of them misses, and each used up an arrow.
    EXPECT_EQ(dynamic_cast<PB_pveData&>(*Bowman().PlayerBattleData()).mUseArrowSum, 4);
}

TEST_F(ShotTest, TheCloseViewGlidesOntoATargetOnlyWhileItStands) {
    const TargetData falls = Target("ring", {0, 0, 15}, TargetType::Normal, TargetDeathType::Down);
    for (const auto& [target, standsAfter] : {std::pair(Rings(), true), {falls, false}}) {
        SCOPED_TRACE(standsAfter);
        archer.Enter(Stage(ModelType::PveLimit, 60, 900, {target}));
        archer.WaitUntilReady();
        // A copy taken before the shot, since a target that falls moves its face away.
        const Vec3 face = Face().GetObject().Position();
        const ArrowCameraLogic& view = archer.Model().ArrowCamera();
        Loose();
        archer.WaitForHit();
        float nearest = std::numeric_limits<float>::max();
        // Samples the distance on the way until the view switches off, because the nearest point
        // may be passed before that.
        game.WaitUntil([&] {
            nearest = std::min(nearest, glm::distance(view.GetObject().Position(), face));
            return !view.IsOn();
        });
        // The glide ends two metres before the hit; the chase stops at five.
        EXPECT_EQ(nearest < 3, standsAfter) << nearest;
        BackToLobby();
    }
}

TEST_F(ShotTest, AWinningArrowFliesInSlowMotion) {
    const auto slowest = [this] {
        float scale = 1;
        Loose();
        // Keeps the lowest time scale seen until the arrow has left the bow's hands for good.
        game.WaitUntil([&] {
            scale = std::min(scale, game.GetWorld().TimeScale());
            return !Bowman().CurLifeArrow();
        });
        return scale;
    };
    // Twenty points are needed: the first ten leave the stage open at normal speed, and the second
    // ten win it.
    archer.Enter(Stage(ModelType::PveNormal, 3, 20, {Rings({0, 0, 20})}));
    EXPECT_EQ(slowest(), 1);
    EXPECT_FLOAT_EQ(slowest(), 0.05f);
    game.Wait(0.5f);
    EXPECT_EQ(game.GetWorld().TimeScale(), 1);
}

TEST_F(ShotTest, TimeRunsOnWhenABattleIsClearedInSlowMotion) {
    archer.Enter(Stage(ModelType::PveNormal, 3, 10, {Rings({0, 0, 20})}));
    Loose();
    // Leaves while time is still slowed, so clearing the battle has to restore the scale itself
    // and take the trail away.
    game.WaitUntil([this] { return game.GetWorld().TimeScale() < 0.1f; });
    BackToLobby();
    EXPECT_EQ(game.GetWorld().TimeScale(), 1);
    EXPECT_FALSE(game.Find("pkTrail_PVP"));
}

TEST_F(ShotTest, EquipmentBecomesAttributes) {
    BattleAttributeInfo attributes;
    // Announced before the call that logs it. The unknown bow does not stop the calculation, which
    // still yields usable speeds.
    game.ExpectError("error Bow ID :7");
    attributes.CalculateBattleAttribute(7, Player().NowChooseArrow(), Player().NowChooseAim());
    EXPECT_FLOAT_EQ(attributes.CurArrowFlySpeed, 44);
    EXPECT_FLOAT_EQ(attributes.CurDrawBowSpeed, 1.1f);

    EnterPractice();
    // Extreme arguments end at limits: none of the results 100, 5 and 0 was passed in.
    attributes.SetingAttribute(0.002f, 200, 900, 130, 18);
    EXPECT_EQ(attributes.CurArrowFlySpeed, 100);
    EXPECT_EQ(attributes.CurDrawBowSpeed, 5);
    EXPECT_EQ(attributes.CurWindResist, 0);
}

TEST(BallisticsTest, TheParabolaRunsThroughItsPoints) {
    ballistics::Curve curve{{-1, 9}, {1, 3}, {4, 24}};
    // The coefficients must be solved before a Y is asked for. These points give 2x² - 3x + 4,
    // which is 8 - 6 + 4 = 6 at x = 2.
    curve.GetABC();
    curve.X = 2;
    curve.InX_OutY();
    EXPECT_FLOAT_EQ(curve.Y, 6);
}

}  // namespace

}  // namespace wm
