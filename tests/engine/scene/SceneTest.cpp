/*
 * Covers the life of objects and components: the order of their hooks, errors, parents, rectangles
 * and timed calls, and besides these events and state machines on their own. Most tests write
 * short words into a trace and compare the whole list at the end, which catches a call that is
 * missing, doubled or out of place. Time passes only when a test steps the driver or waits with
 * it.
 */
#include <gmock/gmock.h>

#include "engine/core/StateMachine.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Singleton.h"
#include "support/Driver.h"

namespace wm {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Writes each hook into the trace it was given, which has to outlive it, as hooks also run during
// destruction.
struct Probe : Singleton<Probe> {
    explicit Probe(Trace& trace) : trace(trace) {}
    void Awake() override { trace.push_back("awake"); }
    void OnEnable() override { trace.push_back("enable"); }
    void Start() override { trace.push_back("start"); }
    void Update() override { trace.push_back("update"); }
    void OnDisable() override { trace.push_back("disable"); }
    void OnDestroy() override { trace.push_back("destroy"); }

    Trace& trace;
};

struct Counter : Component {
    Routine Count(int* count) {
        // Counts after each wait and not before, so the first count comes at 1 second. The number
        // has to live as long as the routine runs.
        for (;; ++*count) co_await Wait::Seconds(1);
    }
};

class Scene : public testing::Test {
protected:
    Scene() { game.Start(""); }
    Object& New(std::string_view name, Object* parent = nullptr) { return game.GetWorld().CreateObject(name, parent); }

    // Declared before the game and so destroyed after it: components may still write their last
    // hooks while the game goes down.
    Trace trace;
    Driver game;
};

TEST_F(Scene, HooksRunInOrderAndDestructionWaitsForTheFramesEnd) {
    Object& parent = New("parent");
    const Handle<Probe> probe = New("child", &parent).Add<Probe>(trace);
    game.Step();
    parent.SetActive(false);
    // Adds nothing to the trace, as the object is inactive.
    game.Step();
    parent.SetActive(true);
    parent.Destroy();
    // Destroy only marks the object. The probe still gets this frame's update, and then its
    // disable and destroy.
    EXPECT_EQ(Probe::Instance(), probe);
    game.Step();

    EXPECT_THAT(trace,
                ElementsAre("awake", "enable", "start", "update", "disable", "enable", "update", "disable", "destroy"));
    EXPECT_FALSE(Probe::Instance());
    // A handle to something destroyed throws when used, instead of reaching into freed memory.
    EXPECT_THROW(probe->IsEnabled(), std::logic_error);
}

TEST_F(Scene, AnErrorIsLoggedWithItsPathAndTheFrameGoesOn) {
    Counter& counter = New("child", &New("parent")).Add<Counter>();
    // Due in the same step as the next call and placed before it, so the trace shows that the
    // exception stops only its own call.
    counter.Invoke("bad", 0, [] { throw std::runtime_error("oops"); });
    counter.Invoke("good", 0, [this] { trace.push_back("ran"); });
    game.ExpectError("on parent/child: oops");
    game.Step();
    EXPECT_THAT(trace, ElementsAre("ran"));
}

TEST_F(Scene, ReparentingKeepsTheLocalOrTheWorldPose) {
    Object& parent = game.Make(R"(<Node pos="1 0 0" rot="0 90 0" scale="2"/>)");
    Object& local = game.Make(R"(<Node pos="0 0 1"/>)");
    Object& world = game.Make(R"(<Node pos="0 0 1"/>)");
    local.SetParent(&parent, Keep::Local);
    world.SetParent(&parent, Keep::World);

    // The parent doubles (0, 0, 1) to (0, 0, 2), turns it to (2, 0, 0) and adds its own place: (3,
    // 0, 0).
    EXPECT_LT(glm::distance(local.Position(), Vec3(3, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(world.Position(), kForward), 1e-5f);
    EXPECT_LT(glm::distance(world.Forward(), kForward), 1e-5f);
    EXPECT_EQ(world.WorldScale(), Vec3(1));
    // The new parent would be the object's own child, which would close a ring.
    EXPECT_THROW(parent.SetParent(&local), std::logic_error);
}

TEST_F(Scene, RectanglesFollowTheirParents) {
    Object& root = game.Make(R"(<Node size="200 100">
        <Node name="inset" anchor="stretch" margin="10 20 30 40"/>
        <Node name="corner" anchor="top-right" pivot="top-right" size="20" pos="-5 -5"/></Node>)");
    // The root reaches from (-100, -50) to (100, 50). The margins count left, top, right, bottom:
    // -100 + 10, -50 + 40, 100 - 30 and 50 - 20.
    EXPECT_EQ(root.At("inset").WorldRect(), (Rect{{-90, -10}, {70, 30}}));
    root.SetSize({400, 200});
    EXPECT_EQ(root.At("inset").Size(), Vec2(360, 140));
    // The root's corner is now (200, 100); 5 less on both sides and a size of 20 give (175, 75) to
    // (195, 95).
    EXPECT_EQ(root.At("corner").WorldRect(), (Rect{{175, 75}, {195, 95}}));
}

TEST_F(Scene, TimedCallsCountGameTimeAndEndWithTheirOwner) {
    Counter& owner = New("owner").Add<Counter>();
    int ticks = 0, steps = 0;
    owner.InvokeRepeating("tick", 1, 1, [&] { ++ticks; });
    owner.Invoke("never", 1, [] { FAIL(); });
    owner.StartRoutine(owner.Count(&steps));
    owner.CancelInvoke("never");
    game.GetWorld().SetTimeScale(0.5f);
    // At half speed this is 2.25 seconds of game time, enough for the calls at 1 and 2.
    game.Wait(4.5f);
    EXPECT_EQ(std::pair(ticks, steps), std::pair(2, 2));

    owner.SetActive(false);
    game.Wait(2);
    // One more second of game time brings the call at 3. Repeated calls go on while the owner is
    // inactive, but its routine does not.
    EXPECT_EQ(std::pair(ticks, steps), std::pair(3, 2));
    owner.GetObject().Destroy();
    game.Wait(4);
    EXPECT_EQ(ticks, 3);
}

TEST(Event, SubscribersMayLeaveDieOrJoinWhileItIsRaised) {
    Event<> event;
    Trace trace;
    Tracked first, leaver, joiner;
    auto mortal = std::make_unique<Tracked>();
    event.Subscribe(&first, [&] {
        trace.push_back("first");
        event.Unsubscribe(&leaver);
        mortal.reset();
        // Joins in the first round only, and is first called in the second. The two that left or
        // died in the first round would fail the test if they were still called.
        if (trace.size() == 1) event.Subscribe(&joiner, [&] { trace.push_back("joiner"); });
    });
    event.Subscribe(&leaver, [] { FAIL(); });
    event.Subscribe(mortal.get(), [] { FAIL(); });
    event();
    event();
    EXPECT_THAT(trace, ElementsAre("first", "first", "joiner"));
}

TEST(StateMachine, TheLastRequestWinsAtTheNextStep) {
    Trace trace;
    StateMachine<int> machine;
    for (const int id : {1, 2, 3}) {
        const auto note = [&trace, id](const char* what) {
            return [&trace, id, what] { trace.push_back(what + std::to_string(id)); };
        };
        machine.Add(id, {note("enter"), note("update"), note("exit")});
    }
    // Step by step: 1 is entered; 3 replaces the request for 2, which is never entered; asking for
    // the current state only updates it; the unknown 9 changes nothing. A step that enters a state
    // does not update it.
    for (const auto& requests : std::vector<std::vector<int>>{{1}, {2, 3}, {3}, {9}}) {
        for (const int id : requests) machine.Request(id);
        machine.Step();
    }
    EXPECT_THAT(trace, ElementsAre("enter1", "exit1", "enter3", "update3", "update3"));
}

}  // namespace
}  // namespace wm
