/*
 * Follows fingers from landing to lift and turns their touches into hover, press and drag calls,
 * then passes the keys to the selected object. Step drives it: it forgets the fingers that lifted
 * in the previous step, runs the touches through Follow and ends with SendKeys. What a finger
 * hovers, pressed and drags stays in its Finger between frames. Bubble picks the object for an
 * event, and Send then calls the handlers on it.
 */
#include "engine/ui/pointer/Pointers.h"

#include "engine/ui/Interface.h"

namespace wm {
namespace {

/// Calls every running handler on the object. A handler may add components, so this goes by index.
template <class Handler, class... Parameters, class... Arguments>
void Send(Object* object, void (Handler::*call)(Parameters...), const Arguments&... arguments) {
    // The size is read again on every pass, since a call may have made the list longer. A null
    // object gets no calls, so callers need not check what they pass.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        Handler* handler = component->IsRunning() ? dynamic_cast<Handler*>(component) : nullptr;
        if (handler) RunGuarded(component, [&] { (handler->*call)(arguments...); });
    }
}

/// The object or its nearest ancestor with a running handler that `wants` the event.
template <class Handler, class Wants>
Object* Bubble(Object* object, Wants wants) {
    // The answer is an object, not a handler: one component that wants the event is enough, and
    // Send then also calls those beside it that did not.
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const auto* handler = dynamic_cast<const Handler*>(component.get());
            if (handler && component->IsRunning() && wants(*handler)) return object;
        }
    }
    return nullptr;
}

template <class Handler>
Object* Bubble(Object* object) {
    return Bubble<Handler>(object, [](const Handler&) { return true; });
}

/// Tells `from` and its ancestors, up to the first that also holds `other`.
void SendUpTo(Object* from, const Object* other, void (PressHandler::*call)(const PointerEvent&),
              const PointerEvent& event) {
    // Between two buttons of one panel, the walk from the first stops at the panel, which holds
    // both and so hears nothing. When `other` is null, the walk goes on to the root.
    for (; from && !(other && other->IsWithin(*from)); from = from->Parent()) Send(from, call, event);
}

}  // namespace

bool Pointers::IsOverInterface(int finger) const {
    const auto found = mFingers.find(finger);
    return found != mFingers.end() && found->second.overInterface;
}

bool Pointers::IsOverInterface() const {
    return std::ranges::any_of(mFingers, [](const auto& entry) { return entry.second.overInterface; });
}

void Pointers::SendClick(Object& object, const PointerEvent& event) {
    Send(PressTargetOf(&object), &PressHandler::OnPointerClick, event);
}

Object* Pointers::PressTargetOf(Object* hit) {
    return Bubble<PressHandler>(hit, std::mem_fn(&PressHandler::WantsPress));
}

void Pointers::Select(Object* object) {
    if (mSelected.Get() == object) return;
    Send(std::exchange(mSelected, object).Get(), &FocusHandler::OnDeselect);
    Send(object, &FocusHandler::OnSelect);
}

void Pointers::Step() {
    std::erase_if(mFingers, [](const auto& entry) { return entry.second.lifted; });
    for (const Touch& touch : GetInput().Touches()) Follow(touch);
    SendKeys();
}

void Pointers::Follow(const Touch& touch) {
    Finger& finger = mFingers[touch.finger];
    if (touch.phase == TouchPhase::Began) finger = {touch.position};
    const PointerEvent event{touch.finger, touch.position, touch.delta, finger.pressPosition,
                             Shared<Interface>().HitAt(touch.position)};
    finger.overInterface = event.hit != nullptr;
    Hover(finger, event.hit, event);
    if (touch.phase == TouchPhase::Began) Press(finger, event);
    if (touch.delta != Vec2()) Drag(finger, event);
    if (touch.IsOver()) Lift(finger, event, touch.phase == TouchPhase::Canceled);
}

void Pointers::Press(Finger& finger, const PointerEvent& event) {
    finger.landedOn = event.hit;
    Select(Bubble<FocusHandler>(event.hit));
    finger.pressed = PressTargetOf(event.hit);
    Send(finger.pressed, &PressHandler::OnPointerDown, event);
    // Which object will drag is not known until the finger moves, so every ancestor is told, not
    // just the nearest.
    for (Object* object = event.hit; object; object = object->Parent()) {
        Send(object, &DragHandler::OnDragPossible, event);
    }
}

void Pointers::Drag(Finger& finger, const PointerEvent& event) {
    if (!finger.dragging) {
        // Measured from the press, not from the last frame: from (100, 100) to (112, 116) is
        // exactly 20 and starts the drag, while (110, 110) is about 14 away and does not.
        if (glm::distance(event.position, event.pressPosition) < kDragThreshold) return;
        finger.dragged =
            Bubble<DragHandler>(finger.landedOn, [&](const DragHandler& handler) { return handler.WantsDrag(event); });
        if (!finger.dragged) return;
        finger.dragging = true;
        // A drag by another object ends the press: the pressed one gets its up now, and the null
        // left here keeps Lift from sending it a second up or a click. An object that handles both
        // stays pressed and can still be clicked.
        if (finger.pressed.Get() != finger.dragged.Get()) {
            Send(std::exchange(finger.pressed, nullptr).Get(), &PressHandler::OnPointerUp, event);
        }
        Send(finger.dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(finger.dragged, &DragHandler::OnDrag, event);
}

void Pointers::Lift(Finger& finger, const PointerEvent& event, bool canceled) {
    finger.lifted = true;
    // Settled before the up call, whose handlers may switch components off and so change the
    // target. Two nulls are equal too, but then Send calls nobody.
    const bool clicked = !canceled && finger.pressed.Get() == PressTargetOf(event.hit);
    Send(finger.pressed, &PressHandler::OnPointerUp, event);
    if (clicked) Send(finger.pressed, &PressHandler::OnPointerClick, event);
    if (finger.dragging && !canceled) Send(Bubble<DragHandler>(event.hit), &DragHandler::OnDrop, event);
    Send(finger.dragged, &DragHandler::OnEndDrag, event);
    Hover(finger, nullptr, event);
}

void Pointers::Hover(Finger& finger, Object* object, const PointerEvent& event) {
    Object* previous = std::exchange(finger.hovered, object);
    SendUpTo(previous, object, &PressHandler::OnPointerExit, event);
    SendUpTo(object, previous, &PressHandler::OnPointerEnter, event);
}

void Pointers::SendKeys() {
    if (mSelected && !mSelected->IsActive()) Select(nullptr);
    Send(mSelected, &FocusHandler::OnUpdateSelected);
    // The selection is read anew for each key, so if Enter moves it, a later key in the same frame
    // goes to the new object.
    for (const Key key : GetInput().PressedKeys()) {
        switch (key) {
            case Key::Enter: Send(mSelected, &FocusHandler::OnSubmit); break;
            case Key::Escape: Send(mSelected, &FocusHandler::OnCancel); break;
            case Key::Left: Send(mSelected, &FocusHandler::OnMove, Vec2(-1, 0)); break;
            case Key::Right: Send(mSelected, &FocusHandler::OnMove, Vec2(1, 0)); break;
            case Key::Up: Send(mSelected, &FocusHandler::OnMove, Vec2(0, 1)); break;
            case Key::Down: Send(mSelected, &FocusHandler::OnMove, Vec2(0, -1)); break;
            default: break;
        }
    }
}

}  // namespace wm
