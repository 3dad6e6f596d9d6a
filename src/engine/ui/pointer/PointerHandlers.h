#pragma once

#include "engine/core/Math.h"

/// What a component implements to hear from fingers. An event goes to the object under the finger or else to its
/// nearest ancestor that wants it, and there to every running component of the kind.
namespace wm {

class Object;

/// Positions are in screen pixels.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    /// The movement in this frame.
    Vec2 delta;
    Vec2 pressPosition;
    /// The front-most object under the finger, valid during the call.
    Object* hit = nullptr;
};

class PressHandler {
public:
    /// When false, the press goes on to the ancestors.
    virtual bool WantsPress() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down: when the finger lifts anywhere, or when another object takes it for a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger lifted over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// A held finger came over the object or one of its descendants, or left them.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// Asked once the finger has moved far enough. When false, the drag goes on to the ancestors.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
    /// A finger landed on the object or below it.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// A drag ended over this object.
    virtual void OnDrop(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// A press selects the nearest object that has one of these; keys then go to it.
class FocusHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Every frame while selected.
    virtual void OnUpdateSelected() {}
    /// The Enter, Escape and arrow keys.
    virtual void OnSubmit() {}
    virtual void OnCancel() {}
    virtual void OnMove(Vec2) {}

protected:
    ~FocusHandler() = default;
};

/// Narrows where its object catches fingers.
class HitShape {
public:
    virtual bool ContainsPoint(Vec2 screen) const = 0;

protected:
    ~HitShape() = default;
};

}  // namespace wm
