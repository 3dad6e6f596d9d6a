/*
 * Owns the objects, clocks and shared services of a game and drives its frame. Step advances the
 * time, then starts components, runs updates and steps the systems phase by phase, and destroys
 * doomed objects last. Code called from the frame runs guarded, so one error does not end it.
 * Lists may grow while they are walked, which is why work is queued and taken in rounds.
 */
#include "engine/scene/World.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Component.h"

namespace wm {
namespace {

World* gCurrent = nullptr;

std::string NameOf(const Tracked* source) {
    if (!source) return "the game";
    if (const auto* object = dynamic_cast<const Object*>(source)) return object->Path();
    const std::string type = Demangle(typeid(*source).name());
    const auto* component = dynamic_cast<const Component*>(source);
    return component ? fmt::format("{} on {}", type, component->GetObject().Path()) : type;
}

}  // namespace

World::World(Host& host, WorldOptions options)
    : mHost(host),
      mOptions(std::move(options)),
      mResources(mOptions.resourceFolder),
      mPrefs(mOptions.dataFolder / "profile.db"),
      mRandom(mOptions.seed) {
    if (gCurrent) throw std::logic_error("a world exists already");
    gCurrent = this;
}

World::~World() {
    RunGuarded(nullptr, Quitting);
    // A farewell may create new objects, so this repeats until no root is left.
    while (!mRoots.empty()) {
        for (Object* root : mRoots) root->Destroy();
        DestroyDoomed();
    }
    mSystems.clear();
    mResources.UnloadAll();
    while (!mShared.empty()) {
        // The latest goes first, as it may use earlier ones. Its slot is cleared only after its
        // destructor, so a lookup from there does not make a second one.
        const SharedEntry entry = mShared.back();
        mShared.pop_back();
        entry.destroy(entry.value);
        mSlots[entry.slot] = nullptr;
    }
    gCurrent = nullptr;
}

World& World::Current() {
    if (!gCurrent) throw std::logic_error("there is no world");
    return *gCurrent;
}

bool World::Exists() {
    return gCurrent != nullptr;
}

void World::Step(float seconds) {
    ++mFrame;
    mRealDeltaTime = seconds;
    mDeltaTime = seconds * mTimeScale;
    // Only game time is scaled: a 0.02 second frame at scale 0.5 adds 0.01 to mTime and 0.02 to
    // mRealTime.
    mRealTime += mRealDeltaTime;
    mTime += mDeltaTime;

    mInput.BeginFrame();
    StartComponents();
    RunPhase(Phase::Input);
    // Starts what the input phase has just made, before its first update.
    StartComponents();
    RunUpdates(mUpdating, &Component::Update, &Component::mHasUpdate);
    RunPhase(Phase::Timers);
    RunPhase(Phase::Animation);
    RunPhase(Phase::Physics);
    // Whatever this frame made is started before it is first seen.
    StartComponents();
    RunUpdates(mLateUpdating, &Component::LateUpdate, &Component::mHasLateUpdate);
    RunPhase(Phase::Layout);
    RunPhase(Phase::Output);
    DestroyDoomed();
}

void World::SetScreenSize(Vec2 size) {
    if (std::exchange(mOptions.screenSize, size) != size) RunGuarded(nullptr, ScreenResized);
}

Object& World::CreateObject(std::string_view name, Object* parent) {
    Object& object = *mObjects.emplace_back(new Object(*this, name, parent));
    // The object remembers its index so that Delete can find it without a search.
    object.mSlot = mObjects.size() - 1;
    return object;
}

std::size_t World::NewSharedSlot() {
    // Slot numbers are per type and outlast a world; each world has its own mSlots to look them up
    // in.
    static std::size_t count = 0;
    return count++;
}

void World::AdoptShared(SharedEntry entry, System* system) {
    mSlots.resize(std::max(mSlots.size(), entry.slot + 1));
    mSlots[entry.slot] = entry.value;
    mShared.push_back(entry);
    if (system) mSystems.push_back(system);
}

// The loops below go by index because what they call may add to their lists.

void World::RunPhase(Phase phase) {
    for (std::size_t i = 0; i < mSystems.size(); ++i) {
        System* system = mSystems[i];
        if (system->GetPhase() == phase) RunGuarded(system, [system] { system->Step(); });
    }
}

void World::StartComponents() {
    for (std::size_t i = 0; i < mStarting.size(); ++i) {
        Component* component = mStarting[i];
        if (!component || component->mStarted || !component->IsRunning()) continue;
        // Set before Start runs, so a component whose Start throws is not started again.
        component->mStarted = true;
        RunGuarded(component, [component] { component->Start(); });
        mUpdating.emplace_back(component);
        mLateUpdating.emplace_back(component);
    }
    // Components that were gone or not running leave the list as well, unstarted.
    mStarting.clear();
}

void World::RunUpdates(std::vector<Handle<Component>>& list, void (Component::*hook)(), bool Component::*wanted) {
    for (Component* component : list) {
        if (component && component->IsRunning()) RunGuarded(component, [=] { (component->*hook)(); });
    }
    // Every started component joins both lists; this drops the destroyed ones and those whose flag
    // says they don't need the hook.
    std::erase_if(list, [wanted](Component* component) { return !component || !(component->*wanted); });
}

void World::DestroyDoomed() {
    // Farewells may doom more, which lands in the emptied lists and is handled in the next round.
    while (!mDoomedComponents.empty() || !mDoomed.empty()) {
        for (Component* component : std::exchange(mDoomedComponents, {})) {
            if (component) component->GetObject().Remove(*component);
        }
        const std::vector<Handle<Object>> doomed = std::exchange(mDoomed, {});
        // Every farewell runs before anything is freed, so that one component may still use another in it.
        for (Object* object : doomed) {
            if (object) object->SetActive(false);
        }
        for (Object* object : doomed) {
            if (object) object->SayFarewell();
        }
        for (Object* object : doomed) {
            // The handle is empty if the object was already deleted along with a parent.
            if (object) Delete(*object);
        }
    }
}

void World::Delete(Object& object) {
    while (object.ChildCount() > 0) Delete(*object.mChildren.back());
    object.Detach();
    const std::size_t slot = object.mSlot;
    // The last object fills the gap: deleting B from A, B, C moves C to slot 1. The removed object
    // is freed only on return, when the list is whole again.
    std::swap(mObjects[slot], mObjects.back());
    mObjects[slot]->mSlot = slot;
    const std::unique_ptr<Object> last = std::move(mObjects.back());
    mObjects.pop_back();
}

DateTime Now() {
    const Host& host = World::Current().GetHost();
    return {host.UnixTime() + host.UtcOffset()};
}

void LogCurrentException(const Tracked* source) {
    try {
        // Rethrows to learn the type, so this may only be called from within a catch block.
        throw;
    } catch (const std::exception& error) {
        Log::Error("Error in {}: {}", NameOf(source), error.what());
    } catch (...) {
        Log::Error("Unknown error in {}", NameOf(source));
    }
}

}  // namespace wm
