/*
 * Turns changes in a component's state into calls of its hooks, and passes its timed calls and
 * routines on to the shared services. Being awake, enabled and on an active object together make
 * it running, and the enable and disable hooks follow changes of that result alone. The factories
 * that templates look up by name are registered here too.
 */
#include "engine/scene/Component.h"

#include <map>

#include "engine/scene/Routine.h"
#include "engine/scene/Timers.h"

namespace wm {
namespace {

std::map<std::string_view, ComponentFactory>& Factories() {
    // Made on first use, because components register from static initializers, whose order across
    // files is not fixed. The keys are views, so the names must outlive the map, as literals do.
    static std::map<std::string_view, ComponentFactory> factories;
    return factories;
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    if (std::exchange(mEnabled, enabled) == enabled) return;
    ++mObject->mWorld.mStructureVersion;
    RefreshRunning();
}

void Component::Destroy() {
    mObject->mWorld.mDoomedComponents.emplace_back(this);
}

void Component::Invoke(std::string_view name, float delay, Action action) {
    Shared<Timers>().Add(*this, name, delay, std::nullopt, std::move(action));
}

void Component::InvokeRepeating(std::string_view name, float delay, float interval, Action action) {
    Shared<Timers>().Add(*this, name, delay, interval, std::move(action));
}

void Component::CancelInvoke(std::string_view name) {
    Shared<Timers>().Cancel(*this, name);
}
void Component::CancelInvoke() {
    Shared<Timers>().Cancel(*this, std::nullopt);
}
bool Component::IsInvoking(std::string_view name) const {
    return Shared<Timers>().IsPending(*this, name);
}

void Component::StartRoutine(Routine routine) {
    mHasRoutines = true;
    Shared<Routines>().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    if (std::exchange(mHasRoutines, false)) Shared<Routines>().Stop(*this);
}

void Component::RefreshRunning() {
    // Comes before the early return because a disabled component may have routines too, and hiding
    // its object must end them.
    if (!mObject->IsActive()) StopRoutines();
    const bool running = mAwake && mEnabled && mObject->IsActive();
    if (std::exchange(mRunning, running) == running) return;
    if (running && !mStarted) mObject->mWorld.mStarting.emplace_back(this);
    RunGuarded(this, [this, running] { running ? OnEnable() : OnDisable(); });
}

void Component::SayFarewell() {
    // Set before the hooks run, so a nested call cannot repeat them. Disabling comes first, so
    // `OnDisable` precedes `OnDestroy`.
    if (std::exchange(mGone, true)) return;
    SetEnabled(false);
    RunGuarded(this, [this] { OnDestroy(); });
}

bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    // A name that is already taken keeps its first factory, and the result is false.
    return Factories().emplace(name, factory).second;
}

ComponentFactory FindComponentFactory(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second;
}

}  // namespace wm
