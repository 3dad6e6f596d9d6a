#pragma once

#include <coroutine>
#include <list>

#include "engine/scene/World.h"

namespace wm {

/// What a routine can wait for. Every wait lasts at least until the next frame.
struct Wait {
    static Wait NextFrame() { return {}; }
    static Wait Seconds(float seconds) { return {.time = World::Current().Time() + seconds}; }
    static Wait RealSeconds(float seconds) { return {.realTime = World::Current().RealTime() + seconds}; }
    static Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

    double time = 0, realTime = 0;
    std::function<bool()> condition;
};

/// A function that runs over several frames: `co_await Wait::Seconds(1);`. Make it a member function with value
/// parameters (a lambda's captures would not outlive the first wait) and hand it to Component::StartRoutine.
class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }

        Wait wait;
    };

    Routine(Routine&& other) noexcept : mCoroutine(std::exchange(other.mCoroutine, nullptr)) {}
    ~Routine() {
        if (mCoroutine) mCoroutine.destroy();
    }

private:
    friend class Routines;
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : mCoroutine(coroutine) {}

    std::coroutine_handle<promise_type> mCoroutine;
};

/// Resumes the running routines.
class Routines : public System {
public:
    Routines() : System(Phase::Timers) {}

    void Start(const Tracked& owner, Routine routine);
    void Stop(const Tracked& owner);
    void Step() override;

private:
    struct Running {
        Handle<const Tracked> owner;
        Routine routine;
        std::uint64_t lastFrame;
    };

    static void ResumeIfDue(Running& running);

    std::list<Running> mRunning;
};

}  // namespace wm
