/*
 * Keeps named delayed calls in a list and runs those that are due, earliest first. Each call runs
 * at most once a frame. Cancelled and finished calls lose their owner and are erased after the
 * loop, so an action may cancel itself while it runs.
 */
#include "engine/scene/Timers.h"

namespace wm {

void Timers::Add(const Tracked& owner, std::string_view name, float delay, std::optional<float> interval,
                 Action action) {
    const World& world = World::Current();
    // Storing the current frame makes even a zero delay wait for a later one.
    mCalls.push_back({owner, std::string(name), world.Time() + delay, interval, world.Frame(), std::move(action)});
}

void Timers::Cancel(const Tracked& owner, std::optional<std::string_view> name) {
    for (Call& call : mCalls) {
        if (call.owner == &owner && (!name || call.name == *name)) call.owner = nullptr;
    }
}

bool Timers::IsPending(const Tracked& owner, std::string_view name) const {
    return std::ranges::any_of(mCalls, [&](const Call& call) { return call.owner == &owner && call.name == name; });
}

void Timers::Step() {
    while (Call* call = EarliestDue()) {
        const Tracked* owner = call->owner;
        call->lastFrame = World::Current().Frame();
        if (call->interval) {
            // Counting from the due time avoids drift: due at 1.0 with interval 0.5, a call run at
            // 1.02 is next due at 1.5.
            call->due += *call->interval;
        } else {
            call->owner = nullptr;
        }
        RunGuarded(owner, call->action);
    }
    mCalls.remove_if([](const Call& call) { return !call.owner; });
}

Timers::Call* Timers::EarliestDue() {
    constexpr double kRoundingSlack = 1e-6;
    const World& world = World::Current();
    Call* earliest = nullptr;
    for (Call& call : mCalls) {
        if (!call.owner || call.lastFrame == world.Frame() || call.due > world.Time() + kRoundingSlack) continue;
        if (!earliest || call.due < earliest->due - kRoundingSlack) earliest = &call;
    }
    return earliest;
}

}  // namespace wm
