/*
 * Shoots at targets built for each test and checks what they score, how they fall, break and move,
 * and how they return from the pool. Targets are described as data, handed to a practice stage and
 * then reached through their faces, so offsets are given in a face's own space. The motion tests
 * at the end need no battle: they run a MotionPlayer on a bare object and advance its time by
 * hand.
 */
#include "battle/BattleFixture.h"
#include "battle/shot/HitTargetInfo.h"
#include "battle/targets/Chips.h"
#include "battle/targets/MotionPlayer.h"

namespace wm {

namespace {

using TargetsTest = BattleTest;

TEST_F(TargetsTest, RingsAreCountedFromTheCentreAtAnyScaleAndLightUp) {
    TargetData target = Rings({1, 0, 18});
    target.mLocalScale = Vec3(1.5f);
    archer.Enter(Practice({target}));

    // In the face's own space, a ring is 0.08 wide.
    const std::pair<Vec2, int> cases[] = {{{0, 0}, 10},        {{0.12f, 0}, 9}, {{0, -0.28f}, 7},
                                          {{-0.3f, 0.42f}, 4}, {{0, 0.75f}, 1}, {{0.86f, 0}, 0}};
    for (const auto& [offset, ring] : cases) {
        // The distance from the centre, divided by 0.08 and rounded down, is taken from ten: 0.28
        // gives 3.5 and so 7, and (-0.3, 0.42) is 0.516 away, giving 6.45 and so 4. The scale of
        // 1.5 must not change this.
        EXPECT_EQ(ShootRings(offset), ring);
        game.Wait(0.1f);
        EXPECT_EQ(game.Find(fmt::format("pkTargetFlicker{}", ring)) != nullptr, ring > 0) << ring;
    }
    // 10 + 9 + 7 + 4 + 1 + 0.
    EXPECT_EQ(archer.Total(), 31);
}

TEST_F(TargetsTest, OnlyItsOwnerHasADistanceOnAFace) {
    archer.Enter(Practice({Rings({-1, 0, 15}), Rings({3, 0, 20})}));
    const auto finalDistance = [](TargetScoreBase& face, float x) {
        HitTargetInfo shot;
        // Fills the hit record directly, with a point on the front of the face, so no arrow has to
        // fly.
        shot.PlayerInit(kLocalPlayerID, face.GetObject().ToWorld({x, 0, -face.Thickness()}), 15, 40, &face, nullptr);
        return shot.mFinalDistance;
    };
    // The distance is a hundred times the offset, so 0.25 reads as 25. The other face answers -1
    // even for a hit in its centre.
    EXPECT_NEAR(finalDistance(Face(0), 0.25f), 25, 0.01f);
    EXPECT_NEAR(finalDistance(Face(0), 0), 0, 0.1f);
    EXPECT_EQ(finalDistance(Face(1), 0), -1);
}

TEST_F(TargetsTest, ATargetFallsWhenItsHitPointsAreGone) {
    TargetData target = Target("ring", {0, 0, 15}, TargetType::Normal);
    target.mHP = 10;
    archer.Enter(Practice({target}));
    const TargetBase& body = *Face().Target();
    // Nine of the ten hit points go here and the last one with the next shot, so the target dies
    // at exactly zero.
    EXPECT_EQ(ShootRings({0.12f, 0}), 9);
    EXPECT_TRUE(body.IsLive());
    EXPECT_EQ(ShootRings({0.76f, 0}), 1);
    EXPECT_FALSE(body.IsLive());
    game.Wait(0.6f);
    // Lying on its back, its up axis points along z, away from the archer.
    EXPECT_NEAR(body.GetObject().Up().z, 1, 0.01f);
    EXPECT_NEAR(body.GetObject().Position().z, 17, 0.01f);
}

/// A figure tips over backwards, unless its heading reads more than 45 degrees, however near to 360 that is.
TEST_F(TargetsTest, AFigureTipsOverByTheReadingOfItsHeading) {
    for (const auto& [heading, tilt] : {std::pair(30.f, 90.f), {60.f, -90.f}, {330.f, -90.f}}) {
        SCOPED_TRACE(heading);
        TargetData target = Target("ring", {0, 0, 15}, TargetType::Normal);
        target.mLoaclEulerAngles = {0, heading, 0};
        // One hit point, so any ring at all brings it down.
        target.mHP = 1;
        archer.Enter(Practice({target}));
        const TargetBase& body = *Face().Target();
        EXPECT_GT(archer.Shoot(Face()), 0);
        game.Wait(0.6f);
        // Compares angles around the circle, since -90 may be read back as 270.
        EXPECT_NEAR(DeltaAngle(body.GetObject().LocalEuler().x, tilt), 0, 0.5f);
        BackToLobby();
    }
}

TEST_F(TargetsTest, AnArrowPiercesPlatesAndScoresThemAll) {
    archer.Enter(Practice({Rings({0, 0, 20}), Plate({0, 1, 14}), Plate({0, 1, 14.2f})}));
    // Ten for each plate on the way, then the nine of the face behind them.
    EXPECT_EQ(ShootRings({0.12f, 0}), 10 + 10 + 9);
    EXPECT_EQ(archer.Faces().size(), 1u);

    // The reference outlives the break: the shard is looked at again after the chips have gone,
    // when its rotation must have been reset.
    const Object& shard = game.At("pkTarget_platechips/Shard0");
    game.Wait(1.2f);
    EXPECT_LT(shard.Position().y, 0.6f);
    game.Wait(1);
    EXPECT_FALSE(game.FindComponent<Chips>());
    EXPECT_EQ(shard.LocalEuler(), Vec3()) << "put together again";
    EXPECT_EQ(ShootRings({}), 10);
}

TEST_F(TargetsTest, AMovingTargetCarriesItsRiderAndWaitsForTheArrow) {
    TargetData post = Target("post", {-2, 0, 16}), rider = Rings({0, 1, 0});
    // The shared 7 ties the rider to the post, so the rider's position is meant relative to it.
    post.mID = rider.mFatherNodeID = 7;
    post.mOnceAnimationList = {Move({4, 0, 0}, 5), Move({-4, 0, 0}, 5)};
    post.mCircleType = CircleType::Loop;
    archer.Enter(Practice({post, rider}));
    const Object& face = Face().GetObject();

    Loose();
    const Vec3 atRelease = face.Position();
    // The post sets out from -2, so it has already moved by more than half a metre when the arrow
    // leaves.
    EXPECT_GT(atRelease.x, -1.5f);
    EXPECT_EQ(archer.WaitForHit(), 10);
    game.Wait(2);
    // Still in exactly the same place two seconds after the hit, so the motion is held until the
    // next arrow is ready.
    EXPECT_EQ(face.Position(), atRelease);
    archer.WaitUntilReady();
    game.Wait(0.5f);
    // Four metres in five seconds is 0.8 a second, hence 0.4 in half a second.
    EXPECT_NEAR(glm::distance(face.Position(), atRelease), 0.4f, 0.03f);
}

TEST_F(TargetsTest, APooledTargetTakesItsNewKindAndPose) {
    archer.Enter(Practice({Target("bandit", {0, 0, 15}, TargetType::Hostage), Rings({3, 0, 20})}));
    const Handle figure = &Face().Target()->GetObject();
    EXPECT_EQ(archer.Shoot(Face()), 0) << "a hostage never scores";
    BackToLobby();

    archer.Enter(Practice({Target("bandit", {1, 0, 15}, TargetType::Animal)}));
    // Everything below is about reuse, so the test stops if the pool handed out another object.
    ASSERT_EQ(&Face().Target()->GetObject(), figure.Get());
    EXPECT_EQ(figure->Position(), Vec3(1, 0, 15));
    EXPECT_EQ(archer.Shoot(Face()), 10);
}

class MotionTest : public testing::Test {
protected:
    Driver game;
    // Built from `game`, so it has to be declared after it.
    Object& object = game.Start("").Make(R"(<Node pos="1 0 0"/>)");
    MotionPlayer player;
};

TEST_F(MotionTest, EachKindOfMoveHasItsShape) {
    using enum Animation_Pos_Type;
    const std::pair<Animation_Pos_Type, Vec3> aQuarterThrough[] = {
        {JingZhi, {1, 0, 0}}, {PingYi, {3, 0, 0}}, {Pingyi_JianSu, {2, 0, 0}}, {TiaoYue, {3, 0.5f, 0}}};
    for (const auto& [kind, position] : aQuarterThrough) {
        // Each play starts from the object's first pose, x = 1, and not from where the last one
        // left it; otherwise the moves would add up.
        player.Play(object, {{kind, {8, 0, 0}, 0.5f, 2, 4}}, CircleType::once);
        // One second of four. The steady moves cover 2 of the 8 metres by then, and the eased one
        // only 1.
        player.Advance(1);
        EXPECT_EQ(object.Position(), position);
    }
}

TEST_F(MotionTest, AStepEndsWithItsLongestChannelAndALoopGoesOnFromThere) {
    const OnceAnimation step{.animation_Pos_Type = Animation_Pos_Type::PingYi,
                             .AP_Pos = {2, 0, 0},
                             .AP_Time = 1,
                             .animation_Rot_Type = Animation_Rot_Type::ZhouXuanZhuan,
                             .AR_Rot = {0, 270, 360},
                             .AR_Time = 3,
                             .animation_Sca_Type = Animation_Sca_Type::SuoFang,
                             .AS_Sca = Vec3(2)};
    player.Play(object, {step}, CircleType::Loop);
    player.Advance(2);
    EXPECT_EQ(object.Position().x, 3);
    // Turning to 270 goes the short way, by -90: two thirds of that is -60, which reads as 300.
    EXPECT_NEAR(object.LocalEuler().y, 300, 0.01f);
    EXPECT_EQ(object.LocalScale(), Vec3(2));
    player.Advance(1.5f);
    // The step lasts 3 seconds because of its rotation, though the move ends after 1. The loop
    // then starts at x = 3 and covers half of 2 in the remaining 0.5 seconds.
    EXPECT_EQ(object.Position().x, 4);

    player.Play(object, {step}, CircleType::once);
    player.Advance(100);
    EXPECT_EQ(object.Position().x, 3);
    // A loop over a default step must still return from Advance() and leave the object where it
    // began.
    player.Play(object, {OnceAnimation{}}, CircleType::Loop);
    player.Advance(1);
    EXPECT_EQ(object.Position().x, 1);
}

}  // namespace

}  // namespace wm
