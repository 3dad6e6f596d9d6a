/*
 * Drives an Animator over a small arm and checks what its clips do to the objects below it. The
 * clips and transitions are parsed from XML; an integer, a trigger or the end of a clip then
 * chooses the next one while the Driver steps the frames. The fixture counts two clip events, and
 * the tests read poses, fields and the current clip.
 */
#include "engine/anim/Animator.h"

#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "support/Driver.h"

namespace wm {
namespace {

// Transitions without a "from" carry the arm from Idle to Draw and from Draw to Shoot. Draw states
// no length, so its last key, at 1, marks its end.
constexpr std::string_view kArm = R"(<Animations>
  <Clip name="Idle" loop="true" length="1"><Event time="0" name="Breath"/></Clip>
  <Clip name="Draw">
    <Track path="Hand" field="pos" relative="true" keys="0: 0 0 0; 1: 0 0 -4 InQuad"/>
    <Track path="Hand" field="rot" keys="0: 0; 1: 360"/>
    <Track path="Spark" field="active" keys="0: false; 1: true"/>
    <Track path="Hand" field="AudioSource.pitch" keys="0: 1; 1: 3"/>
    <Event time="1" name="Full"/>
  </Clip>
  <Clip name="Shoot" length="0.5"/>
  <Transition to="Draw" when="AniType=1"/>
  <Transition to="Shoot" when="AniType=3" fade="0.4"/>
  <Transition from="Shoot" to="Idle" atEnd="true"/>
  <Transition from="Idle" to="Draw" trigger="Again"/>
</Animations>)";

class AnimatorTest : public testing::Test {
protected:
    // The hand's rest position of 1 2 3 is what relative tracks add to and what later fades return
    // to.
    AnimatorTest() {
        Object& arm = game.Start("").Make(
            R"(<Animator name="Arm"><AudioSource name="Hand" pos="1 2 3"/><Node name="Spark" active="false"/></Animator>)");
        hand = arm.Find("Hand");
        animator = arm.Get<Animator>();
        animator->SetAnimations(AnimationSet::Parse(kArm));
        animator->On("Full").Subscribe(&arm, [this] { ++fulls; });
        animator->On("Breath").Subscribe(&arm, [this] { ++breaths; });
    }

    Driver game;
    Object* hand;
    Animator* animator;
    int fulls = 0, breaths = 0;
};

TEST_F(AnimatorTest, MovesPosesAndFieldsAtItsSpeedAndThenLetsGo) {
    animator->Speed = 2;
    animator->SetInteger("AniType", 1);
    game.Step(15);
    // Fifteen steps at speed 2 bring the clip to 0.5. InQuad makes that 0.25 of -4, and the
    // relative track adds the -1 to the resting z of 3. The turn is then at 180 degrees, so up
    // points down.
    EXPECT_NEAR(hand->LocalPosition().z, 2, 1e-3f);
    EXPECT_NEAR(hand->Up().y, -1, 1e-3f);
    EXPECT_NEAR(hand->Get<AudioSource>()->Pitch, 2, 1e-3f);
    EXPECT_FALSE(game.Find("Spark"));
    EXPECT_EQ(fulls, 0);

    game.Step(16);
    EXPECT_EQ(hand->LocalPosition(), Vec3(1, 2, -1));
    EXPECT_TRUE(game.Find("Spark"));
    // Once Draw has ended the animator must stop writing the pose, or this position would be
    // overwritten during the wait.
    hand->SetLocalPosition({});
    game.Wait(1);
    EXPECT_EQ(hand->LocalPosition(), Vec3());
    EXPECT_EQ(fulls, 1);
}

TEST_F(AnimatorTest, FadesBackToRestAndFollowsItsTransitions) {
    animator->SetInteger("AniType", 1);
    game.Wait(2);
    animator->SetInteger("AniType", 3);
    game.Step(12);
    // Twelve steps are half of the 0.4 second fade, so z is midway between Draw's last -1 and the
    // resting 3.
    EXPECT_NEAR(hand->LocalPosition().z, 1, 1e-2f);
    game.Wait(0.6f);
    EXPECT_EQ(animator->CurrentClip(), "Idle") << "AniType is still 3, but has not changed";
    EXPECT_EQ(hand->LocalPosition(), Vec3(1, 2, 3));

    animator->SetTrigger("Again");
    game.Wait(0.5f);
    EXPECT_EQ(animator->CurrentClip(), "Draw");

    // As when the pool hands the object out again.
    animator->SetActive(false);
    // Going inactive and active again starts over at the first clip and puts the hand back to
    // rest.
    animator->SetActive(true);
    game.Step();
    EXPECT_EQ(animator->CurrentClip(), "Idle");
    EXPECT_EQ(hand->LocalPosition(), Vec3(1, 2, 3));
}

TEST_F(AnimatorTest, RaisesEventsOnceALoopAndEvenInALongFrame) {
    game.Wait(2.5f);
    // Idle loops each second, so its event at 0 falls at 0, 1 and 2 seconds.
    EXPECT_EQ(breaths, 3);
    animator->Play("Draw");
    // One frame of five seconds jumps over the whole clip, yet its event at 1 must still be
    // raised.
    game.GetWorld().Step(5);
    EXPECT_EQ(fulls, 1);
}

TEST_F(AnimatorTest, MistakesNameTheirLine) {
    for (const std::string line : {
             R"(<Clip name="A"><Track field="pos" keys="1: 0; 0: 1"/></Clip>)",
             R"(<Clip name="A"><Track field="pos" keys="0: 1 Wobbly"/></Clip>)",
             R"(<Clip name="A" lop="true"/>)",
             R"(<Clip name="A"/><Transition to="B" atEnd="true"/>)",
             R"(<Clip name="A"/><Transition to="A"/>)",
             R"(<Clip name=A/>)",
         }) {
        EXPECT_THAT([&] { AnimationSet::Parse("<Animations>\n" + line + "</Animations>", "Bad.xml"); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("Bad.xml:2: ")))
            << line;
    }
    // A path without an object cannot be noticed while parsing, so it is logged once the set is in
    // use on an arm.
    game.ExpectError("Lost.xml:1");
    animator->SetAnimations(AnimationSet::Parse(
        R"(<Animations><Clip name="A"><Track path="Foot" field="pos" keys="0: 1"/></Clip></Animations>)", "Lost.xml"));
    game.Step();
}

}  // namespace
}  // namespace wm
