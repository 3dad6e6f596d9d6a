#pragma once

#include <map>

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace wm {

/// Turns the frame's touches and keys into calls of the pointer handlers, before any update runs.
class Pointers : public System {
public:
    /// How far a finger moves before it drags, in screen pixels.
    static constexpr float kDragThreshold = 20;

    Pointers() : System(Phase::Input) {}

    /// Whether that finger, or any, is on something that catches taps. It still holds in the frame of the lift.
    bool IsOverInterface(int finger) const;
    bool IsOverInterface() const;

    /// Clicks an object, or its nearest ancestor that handles presses, as a finger would.
    static void SendClick(Object& object, const PointerEvent& event = {});
    /// The object that a press on `hit` would go to.
    static Object* PressTargetOf(Object* hit);

    Object* Selected() const { return mSelected; }
    void Select(Object* object);

    void Step() override;

private:
    struct Finger {
        Vec2 pressPosition;
        Handle<Object> landedOn, hovered, pressed, dragged;
        bool overInterface = false, dragging = false, lifted = false;
    };

    void Follow(const Touch& touch);
    void Press(Finger& finger, const PointerEvent& event);
    void Drag(Finger& finger, const PointerEvent& event);
    void Lift(Finger& finger, const PointerEvent& event, bool canceled);
    void Hover(Finger& finger, Object* object, const PointerEvent& event);
    void SendKeys();

    std::map<int, Finger> mFingers;
    Handle<Object> mSelected;
};

}  // namespace wm
