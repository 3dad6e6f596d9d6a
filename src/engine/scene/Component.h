#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace wm {

class Routine;

/// A behaviour on an Object. An error thrown by one of its hooks is logged, and the frame goes on.
class Component : public Tracked {
public:
    /// Not yet valid in a constructor.
    Object& GetObject() const { return *mObject; }
    template <class T>
    T* Get() const {
        return mObject->Get<T>();
    }
    template <class T>
    T& Require() const {
        return mObject->Require<T>();
    }
    /// Shows or hides the whole object.
    void SetActive(bool active) { mObject->SetActive(active); }

    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object.
    bool IsRunning() const { return mRunning; }
    /// Takes the component off its object at the end of the frame.
    void Destroy();

    /// Timed calls count game time, never run in the frame that made them, and go on while the object is hidden.
    void Invoke(std::string_view name, float delay, Action action);
    void InvokeRepeating(std::string_view name, float delay, float interval, Action action);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    /// Runs the routine up to its first wait at once. It ends when the object is hidden.
    void StartRoutine(Routine routine);
    void StopRoutines();

    /// Declares what a template may set on this component.
    virtual void Describe(Fields&) {}

protected:
    /// In a template only: the values are set, the references not yet. Children made here can be referred to.
    virtual void Assemble() {}
    /// Once, as soon as the component and the rest of its template exist, also on a hidden object.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Instantiation;
    friend class Object;
    friend class World;

    // A component that overrides neither is dropped from the world's lists after its first frame.
    virtual void Update() { mHasUpdate = false; }
    virtual void LateUpdate() { mHasLateUpdate = false; }

    void RefreshRunning();
    void SayFarewell();

    Object* mObject = nullptr;
    bool mEnabled = true, mAwake = false, mRunning = false, mStarted = false, mGone = false;
    bool mHasUpdate = true, mHasLateUpdate = true, mHasRoutines = false;
};

using ComponentFactory = std::unique_ptr<Component> (*)();

/// Gives a component type its element name in templates; see WINDMARK_COMPONENT.
bool RegisterComponent(std::string_view name, ComponentFactory factory);
ComponentFactory FindComponentFactory(std::string_view name);

/// Once in a component's .cpp file, makes it available to templates under its class name.
#define WINDMARK_COMPONENT(Type)                           \
    [[maybe_unused]] static const bool kRegistered##Type = \
        ::wm::RegisterComponent(#Type, []() -> std::unique_ptr<::wm::Component> { return std::make_unique<Type>(); })

}  // namespace wm
