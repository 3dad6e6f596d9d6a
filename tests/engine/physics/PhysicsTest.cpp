/*
 * Checks rays, triggers and falling bodies against a shooting range laid out along z. The
 * fixture's arrow is a trigger box that is moved by jumps, and its Entered event notes the names
 * it meets in order. Rays choose colliders by a mask with one bit for each layer. The last test
 * drops bodies in a fresh game, twice, to compare the results.
 */
#include <gmock/gmock.h>

#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerBox.h"
#include "engine/render/MeshRenderer.h"
#include "support/Driver.h"

namespace wm {
namespace {

using testing::ElementsAre;

class PhysicsTest : public testing::Test {
protected:
    PhysicsTest() {
        // Front faces matter more than centres here: Face begins at 50 and Board just behind it at
        // 50.001, while Wall reaches from 88 to 92. The arrow's box lies from -0.7 to 0, so its
        // tip is the object's own position. Dead is on layer 27, which the arrow does not look
        // for.
        range = &game.Start("").Make(R"(<Node name="Range">
            <BoxCollider name="Wall" layer="24" pos="0 0 90" extent="200 200 4"/>
            <BoxCollider name="Board" layer="26" pos="0 0 50.051" extent="2 2 0.1"/>
            <BoxCollider name="Face" layer="26" pos="0 0 50.005" extent="1 1 0.01"/>
            <BoxCollider name="Balloon" layer="25" pos="0 0 30"/>
            <BoxCollider name="Dead" layer="27" pos="0 0 20"/>
            <TriggerBox name="Arrow" layers="24 25 26" center="0 0 -0.35" extent="0.02 0.02 0.7"/>
        </Node>)");
        arrow = range->At("Arrow").Get<TriggerBox>();
        arrow->Entered.Subscribe(range, [this](Object& object) {
            met.push_back(object.Name());
            // Switching the trigger off inside its own event tests that the rest of the same sweep
            // is dropped.
            if (object.Name() == stopsAt) arrow->SetEnabled(false);
        });
        game.Step();
    }

    // The arrow jumps in a single step, so whatever lies between must be found by sweeping the
    // path.
    void FlyTo(float z) {
        arrow->GetObject().SetPosition({0, 0, z});
        game.Step();
    }

    static std::string Struck(Vec3 origin, std::uint32_t layers, float maxDistance = kEndless) {
        const auto hit = Physics::Raycast({origin, kForward}, layers, maxDistance);
        return hit ? hit->object->Name() : "";
    }

    Driver game;
    Object* range;
    TriggerBox* arrow;
    std::vector<std::string> met;
    std::string stopsAt;
};

TEST_F(PhysicsTest, ARayFindsTheNearestColliderOfItsLayersWhereItStandsNow) {
    // 0x7000000 holds layers 24 to 26, and 0x5000000 leaves out 25, the balloon's.
    EXPECT_EQ(Struck({}, 0x7000000), "Balloon");
    EXPECT_EQ(Struck({}, 0x5000000), "Face");
    EXPECT_EQ(Struck({}, 0x5000000, 49), "");
    // At x 0.7 the ray passes Face, which is 0.5 wide to each side, and meets the wider Board.
    EXPECT_EQ(Struck({0.7f, 0, 0}, 0x5000000), "Board");
    EXPECT_EQ(Struck({0, 0, 30}, 0x7000000), "Face") << "it starts inside the balloon";

    // A collider scaled to nothing and one that is inactive must both be passed through.
    range->At("Face").SetLocalScale(0);
    range->At("Board").SetActive(false);
    EXPECT_EQ(Struck({}, 0x5000000), "Wall");

    range->SetLocalScale({1, 3, 2});
    range->At("Balloon").SetLocalEuler({0, 45, 0});
    const auto hit = Physics::Raycast({{0.1f, 1.4f, 0}, kForward * 5.f}, 0x7000000);
    ASSERT_TRUE(hit);
    // The turned balloon has its near edge sqrt(0.5) before its centre, and 0.1 to the side the
    // surface lies 0.1 deeper; the range's z scale doubles it all. The direction's length of 5
    // must not change the distance.
    EXPECT_NEAR(hit->distance, 2 * (30 - std::sqrt(0.5f) + 0.1f), 1e-3f);
    // Under a scale of 1 and 2 the slanted normal (1, 0, -1) becomes (1, 0, -0.5), since normals
    // scale by the inverse.
    EXPECT_NEAR(glm::distance(hit->normal, glm::normalize(Vec3(2, 0, -1))), 0, 1e-3f);
}

TEST_F(PhysicsTest, AFastTriggerReportsEverythingOnceAndInOrder) {
    FlyTo(89.5f);
    // Moving on within Wall and then standing still must report nothing twice.
    FlyTo(90);
    game.Step(3);
    EXPECT_THAT(met, ElementsAre("Balloon", "Face", "Board", "Wall"));
    ASSERT_EQ(arrow->Touching().size(), 1u);
    EXPECT_EQ(arrow->Touching()[0]->Name(), "Wall");
}

TEST_F(PhysicsTest, ATriggerThatStopsExactlyOnASurfaceMeetsIt) {
    FlyTo(49.99f);
    EXPECT_THAT(met, ElementsAre("Balloon"));
    // The tip stops exactly where the ray hit, which counts as touching Face but not yet Board.
    FlyTo(Physics::Raycast({}, 0x5000000)->point.z);
    EXPECT_THAT(met, ElementsAre("Balloon", "Face"));
}

TEST_F(PhysicsTest, ATriggerSwitchedOffReportsNoMoreAndStartsAfresh) {
    stopsAt = "Face";
    FlyTo(100);
    arrow->SetEnabled(true);
    // The arrow was switched on again at 100, yet the flight back reports nothing: the first step
    // after that sets a new starting point instead of sweeping from the old one.
    FlyTo(0);
    EXPECT_THAT(met, ElementsAre("Balloon", "Face"));
}

TEST_F(PhysicsTest, AMeshIsMetAtItsTrianglesAndNotAtItsBounds) {
    // A diamond of four triangles, which all meet at its centre.
    Object& diamond = range->AddChild("Diamond");
    diamond.Add<MeshRenderer>().SetMesh(
        std::make_shared<Mesh>(std::vector<Vertex>{{Vec3()}, {kUp}, {kRight}, {-kUp}, {-kRight}},
                               std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1}));
    diamond.Add<MeshCollider>();
    diamond.SetLayer(26);
    diamond.SetLocalPosition({0, 0, 40});
    diamond.SetLocalScale(0.5f);

    // The ray goes through the point that all four triangles share, so their borders must leave no
    // gap.
    EXPECT_EQ(Struck({}, 0x5000000), "Diamond");
    EXPECT_EQ(Struck({0.2f, 0.2f, 0}, 0x5000000), "Diamond");
    // At half size the diamond holds points whose x and y add up to 0.5 at most. 0.2 + 0.2 is
    // inside, while 0.3 + 0.3 is outside though still within the bounds.
    EXPECT_EQ(Struck({0.3f, 0.3f, 0}, 0x5000000), "Face");
    FlyTo(40);
    EXPECT_THAT(met, ElementsAre("Balloon", "Diamond"));

    diamond.SetLocalEuler({90, 0, 0});
    diamond.SetLocalPosition({0, 1, 40});
    Object& piece = game.Make(R"(<RigidBody pos="0 2 40" scale="0.2"><BoxCollider/></RigidBody>)");
    game.Wait(2);
    // The diamond now lies flat at height 1, and the cube of size 0.2 rests with its centre 0.1
    // above it.
    EXPECT_NEAR(piece.Position().y, 1.1f, 0.03f);
}

TEST(RigidBody, PiecesComeToRestOnCollidersAndTheGroundTheSameWayEveryTime) {
    const auto fall = [] {
        Driver game;
        Object& scene = game.Start("").Make(R"(<Node>
            <BoxCollider name="Table" layer="3" pos="0 0.5 0" extent="4 1 4"/>
            <RigidBody name="Lands" pos="0 3 0" rot="20 0 10" scale="0.2"><BoxCollider/></RigidBody>
            <RigidBody name="Passes" pos="0 3 0" scale="0.2" layers="4"><BoxCollider/></RigidBody>
            <RigidBody name="Held" pos="0 3 0" kinematic="true"/>
        </Node>)");
        game.Wait(4);
        const Vec3 landed = scene.At("Lands").Position();
        // The table's top is at 1, so the small cube rests at 1.1. The one that ignores the
        // table's layer falls to the ground at 0 and rests at 0.1.
        EXPECT_NEAR(landed.y, 1.1f, 0.02f);
        EXPECT_NEAR(scene.At("Passes").Position().y, 0.1f, 0.02f);
        EXPECT_EQ(scene.At("Held").Position().y, 3);

        auto& again = scene.At("Lands").Require<RigidBody>();
        again.SetKinematic(true);
        again.GetObject().SetPosition({9, 9, 9});
        // Release must start from rest: after one second the body has fallen about 9.81 / 2, with
        // no speed left from before.
        again.SetKinematic(false);
        game.Wait(1);
        EXPECT_NEAR(again.GetObject().Position().y, 9 - 9.81f / 2, 0.2f);
        return landed;
    };
    const Vec3 first = fall();
    // The positions are compared exactly, so any state carried between games or any varying order
    // of contacts would show.
    EXPECT_EQ(fall(), first);
}

}  // namespace
}  // namespace wm
