/*
 * Checks how tweens and sequences move one object over time. Each test starts a tween on the
 * object, lets the Driver pass some seconds and compares the position or angle with a value worked
 * out by hand. Tweens belong to their target, which is how they are paused, resumed, killed and
 * ended.
 */
#include "engine/anim/Tween.h"

#include <gmock/gmock.h>

#include "support/Driver.h"

namespace wm {
namespace {

class Tweening : public testing::Test {
protected:
    float X() const { return object.LocalPosition().x; }

    Driver game;
    Object& object = game.Start("").Make(R"(<Node pos="1 0 0"/>)");
};

TEST_F(Tweening, ModifiersShapeTheWay) {
    struct Case {
        std::function<void(Tween)> modify;
        float seconds, expected;
    };
    // The object starts at 1 and goes to 5. By default the move eases out, so at half time it has
    // done 1 - 0.5 * 0.5 = 0.75 of the way and stands at 4. The curve reaches 2 at half time,
    // which overshoots to 1 + 2 * 4 = 9.
    const Case cases[] = {
        {[](Tween) {}, 0.5f, 4},
        {[](Tween tween) { tween.With(Ease::Linear).Delay(1); }, 1.5f, 3},
        {[](Tween tween) { tween.With(Ease::Linear).From(); }, 0.25f, 4},
        {[](Tween tween) { tween.Relative(); }, 1, 6},
        {[](Tween tween) { tween.With(Ease::Linear).Loops(kForever); }, 2.25f, 2},
        {[](Tween tween) { tween.With(Ease::Linear).Loops(2, LoopType::Yoyo); }, 3, 1},
        {[](Tween tween) {
             tween.With(Curve{{{0, 0}, {0.5f, 2}, {1, 1}}});
         },
         0.5f, 9},
    };
    for (const Case& each : cases) {
        object.SetLocalPosition({1, 0, 0});
        each.modify(Tweens::MoveLocalX(object, 5, 1));
        game.Wait(each.seconds);
        EXPECT_NEAR(X(), each.expected, 1e-3f) << "case " << &each - cases;
        // Without this the endless loop would go on moving the object in the next case.
        Tweens::Kill(object);
    }
}

TEST_F(Tweening, PausesByTargetAndEndsWithIt) {
    int completions = 0;
    Tweens::Timer(object, 0, [&] { ++completions; });
    Tweens::MoveLocalX(object, 3, 1).With(Ease::Linear).OnComplete([] { FAIL(); });
    // Even a timer of zero seconds waits for a frame instead of calling back at once.
    EXPECT_EQ(completions, 0);
    game.Wait(0.5f);
    Tweens::Pause(object);
    game.Wait(2);
    EXPECT_NEAR(X(), 2, 1e-3f);
    EXPECT_EQ(completions, 1);

    Tweens::Play(object);
    // The resumed tween has half a second left, so if it outlived its target, the wait below would
    // reach the FAIL.
    object.Destroy();
    game.Wait(2);
}

TEST_F(Tweening, RotationTakesTheShortestWayOrTheWholeTurn) {
    Tweens::RotateLocal(object, {0, 0, 340}, 1).With(Ease::Linear);
    game.Wait(0.5f);
    // From 0 to 340 the short way is 20 degrees backwards, and half of it ends at 350.
    EXPECT_NEAR(object.LocalEuler().z, 350, 0.01f);
    game.Wait(0.5f);
    Tweens::RotateLocal(object, {0, 0, 340 + 720}, 1, Turn::Whole).With(Ease::Linear);
    game.Wait(0.25f);
    // A quarter of the 720 degrees is 180, and 340 + 180 reads as 160.
    EXPECT_NEAR(object.LocalEuler().z, 160, 0.01f);
}

TEST_F(Tweening, ASequenceRunsItsStepsInTimeOrderAndCanRestart) {
    std::vector<std::string> trace;
    Sequence sequence(object);
    // The moves fill seconds 0 to 1 and 2 to 3, with the interval between them. The inserted call
    // comes first in the trace because its time is 0.5, although it is added last. KeepAlive lets
    // the finished sequence be restarted.
    sequence.Append(Tweens::MoveLocalX(object, 2, 1).OnComplete([&] { trace.push_back("first"); }))
        .AppendInterval(1)
        .Append(Tweens::MoveLocalX(object, 1, 1).Relative())
        .InsertCall(0.5f, [&] { trace.push_back("inserted"); })
        .KeepAlive()
        .OnComplete([&] { trace.push_back("done"); });
    for (int run = 0; run < 2; ++run) {
        game.Wait(3);
        EXPECT_EQ(X(), 3);
        EXPECT_THAT(std::exchange(trace, {}), testing::ElementsAre("inserted", "first", "done"));
        sequence.Restart();
        EXPECT_EQ(X(), 1);
    }
}

}  // namespace
}  // namespace wm
