#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"

namespace wm {

class Component;
class Object;

/// The order of a frame: Input, the components' updates, Timers, Animation, Physics, the late updates, Layout, Output.
enum class Phase { Input, Timers, Animation, Physics, Layout, Output };

/// A service that the world steps once a frame, from the moment that `Shared<T>()` first makes it.
class System : public Tracked {
public:
    explicit System(Phase phase) : mPhase(phase) {}
    virtual void Step() = 0;
    Phase GetPhase() const { return mPhase; }

private:
    Phase mPhase;
};

inline constexpr float kScreenWidth = 1080;

struct WorldOptions {
    Settings settings;
    std::filesystem::path resourceFolder;
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    Vec2 screenSize{kScreenWidth, 1920};
};

/// One run of the game: its objects, its clock and everything that it treats as static. One exists at a time.
class World {
public:
    World(Host& host, WorldOptions options);
    ~World();

    static World& Current();
    static bool Exists();

    /// Runs one frame of `seconds` real time. Drawing is apart from this.
    void Step(float seconds);

    Host& GetHost() const { return mHost; }
    const Settings& GetSettings() const { return mOptions.settings; }
    const std::filesystem::path& DataFolder() const { return mOptions.dataFolder; }
    Resources& GetResources() { return mResources; }
    Prefs& GetPrefs() { return mPrefs; }
    Random& GetRandom() { return mRandom; }
    Input& GetInput() { return mInput; }

    /// Game time, which the time scale stretches; the Real forms ignore it.
    double Time() const { return mTime; }
    float DeltaTime() const { return mDeltaTime; }
    double RealTime() const { return mRealTime; }
    float RealDeltaTime() const { return mRealDeltaTime; }
    std::uint64_t Frame() const { return mFrame; }
    float TimeScale() const { return mTimeScale; }
    void SetTimeScale(float scale) { mTimeScale = scale; }

    /// In the game's pixels: 1080 wide whatever the window.
    Vec2 ScreenSize() const { return mOptions.screenSize; }
    void SetScreenSize(Vec2 size);

    Object& CreateObject(std::string_view name, Object* parent = nullptr);
    std::span<Object* const> Roots() const { return mRoots; }
    std::size_t ObjectCount() const { return mObjects.size(); }
    /// Changes whenever an object or component is made, destroyed, moved in the tree, shown or hidden.
    std::uint64_t StructureVersion() const { return mStructureVersion; }

    void RequestQuit() { mQuitRequested = true; }
    bool IsQuitRequested() const { return mQuitRequested; }

    /// The world's one T, made at first use and ended after all objects, the latest first.
    template <class T>
    T& Shared() {
        static const std::size_t slot = NewSharedSlot();
        if (slot < mSlots.size() && mSlots[slot]) return *static_cast<T*>(mSlots[slot]);
        T* made = new T();
        System* system = nullptr;
        if constexpr (std::derived_from<T, System>) system = made;
        AdoptShared({made, [](void* shared) { delete static_cast<T*>(shared); }, slot}, system);
        return *made;
    }

    Event<> ScreenResized;
    Event<bool> FocusChanged;
    Event<> LowMemory;
    /// Raised as the world ends, while everything still exists.
    Event<> Quitting;

    /// What the game asks of the host.
    int TargetFrameRate = 60;
    bool KeepScreenAwake = false;

private:
    friend class Component;
    friend class Object;
    struct SharedEntry {
        void* value;
        void (*destroy)(void*);
        std::size_t slot;
    };

    static std::size_t NewSharedSlot();
    void AdoptShared(SharedEntry entry, System* system);
    void RunPhase(Phase phase);
    void StartComponents();
    void RunUpdates(std::vector<Handle<Component>>& list, void (Component::*hook)(), bool Component::*wanted);
    void DestroyDoomed();
    void Delete(Object& object);

    Host& mHost;
    WorldOptions mOptions;
    Resources mResources;
    Prefs mPrefs;
    Random mRandom;
    Input mInput;

    double mTime = 0, mRealTime = 0;
    float mDeltaTime = 0, mRealDeltaTime = 0, mTimeScale = 1;
    std::uint64_t mFrame = 0, mStructureVersion = 0;
    bool mQuitRequested = false;

    std::vector<std::unique_ptr<Object>> mObjects;
    std::vector<Object*> mRoots;
    std::vector<Handle<Component>> mStarting, mUpdating, mLateUpdating, mDoomedComponents;
    std::vector<Handle<Object>> mDoomed;

    std::vector<void*> mSlots;
    std::vector<SharedEntry> mShared;
    std::vector<System*> mSystems;
};

// Short ways to the current world.
template <class T>
T& Shared() {
    return World::Current().Shared<T>();
}
inline float DeltaTime() {
    return World::Current().DeltaTime();
}
inline Vec2 ScreenSize() {
    return World::Current().ScreenSize();
}
inline const Settings& GetSettings() {
    return World::Current().GetSettings();
}
inline Resources& GetResources() {
    return World::Current().GetResources();
}
inline Prefs& GetPrefs() {
    return World::Current().GetPrefs();
}
inline Random& GetRandom() {
    return World::Current().GetRandom();
}
inline Input& GetInput() {
    return World::Current().GetInput();
}
/// The device's local date and time.
DateTime Now();

/// Logs the exception being handled, with the path of the object or component that it came from.
void LogCurrentException(const Tracked* source);

/// Runs game code so that an error it throws is logged and the frame goes on.
template <class Work>
void RunGuarded(const Tracked* source, Work&& work) {
    try {
        work();
    } catch (...) {
        LogCurrentException(source);
    }
}

}  // namespace wm
