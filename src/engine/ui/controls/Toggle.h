#pragma once

#include "engine/ui/controls/Control.h"

namespace wm {

class ToggleGroup;

/// A switch that shows its descendant "On" or "Off". Below a ToggleGroup it is one choice of several.
class Toggle : public Control {
public:
    bool IsOn() const { return mOn; }
    /// A change raises the events, also those of the group's toggle that goes off.
    void SetOn(bool on) { Switch(on, true); }
    void SetOnSilently(bool on) { Switch(on, false); }

    /// A template connects them with change="Action" and chosen="Action"; the second is raised only on going on.
    Event<> Changed, Chosen;

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Awake() override { ShowState(); }

private:
    void Switch(bool on, bool notify);
    void ShowState();
    ToggleGroup* Group() const;

    bool mOn = false;
    Handle<Object> mOnLook, mOffLook;
};

}  // namespace wm
