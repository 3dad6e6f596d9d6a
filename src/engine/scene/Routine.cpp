/*
 * Keeps started routines in a list and resumes each at most once a frame, when its wait is over.
 * Start runs the first stretch at once. Stop only clears the owner and Step erases afterwards, so
 * a coroutine can stop itself without its frame being destroyed under it.
 */
#include "engine/scene/Routine.h"

namespace wm {

void Routines::Start(const Tracked& owner, Routine routine) {
    mRunning.push_back({owner, std::move(routine), 0});
    ResumeIfDue(mRunning.back());
}

void Routines::Stop(const Tracked& owner) {
    for (Running& running : mRunning) {
        if (running.owner == &owner) running.owner = nullptr;
    }
}

void Routines::Step() {
    for (Running& running : mRunning) {
        if (running.owner && running.lastFrame != World::Current().Frame()) ResumeIfDue(running);
    }
    mRunning.remove_if([](const Running& running) { return !running.owner; });
}

void Routines::ResumeIfDue(Running& running) {
    const World& world = World::Current();
    const auto coroutine = running.routine.mCoroutine;
    const Wait& wait = coroutine.promise().wait;
    running.lastFrame = world.Frame();
    if (world.Time() < wait.time || world.RealTime() < wait.realTime) return;
    RunGuarded(running.owner, [&] {
        if (!wait.condition || wait.condition()) coroutine.resume();
    });
    // An exception that escapes the coroutine also leaves it done, so it ends here.
    if (coroutine.done()) running.owner = nullptr;
}

}  // namespace wm
