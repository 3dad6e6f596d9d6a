#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/pointer/PointerHandlers.h"

namespace wm {

/// Lets code hear an object's pointer and selection events. It takes only the kinds that it has callbacks for, so a
/// list can still be dragged by an entry that listens for clicks.
class EventTriggerListener : public Component, public PressHandler, public DragHandler, public FocusHandler {
public:
    using Callback = std::function<void(Object&)>;

    /// The object's listener, added if it has none.
    static EventTriggerListener& Get(Object& object) { return object.GetOrAdd<EventTriggerListener>(); }

    Callback onClick, onDown, onUp, onEnter, onExit;
    Callback onInitializePotentialDrag, onBeginDrag, onDrag, onEndDrag, onDrop;
    Callback onSelect, onUpdateSelect, onDeselect, onMove, onSubmit, onCancel;
    /// A mouse wheel turns over the object.
    Callback onScroll;

    bool WantsPress() const override { return onClick || onDown || onUp || onEnter || onExit; }
    bool WantsDrag(const PointerEvent&) const override { return onBeginDrag || onDrag || onEndDrag; }

    void OnPointerClick(const PointerEvent&) override { Call(onClick); }
    void OnPointerDown(const PointerEvent&) override { Call(onDown); }
    void OnPointerUp(const PointerEvent&) override { Call(onUp); }
    void OnPointerEnter(const PointerEvent&) override { Call(onEnter); }
    void OnPointerExit(const PointerEvent&) override { Call(onExit); }
    void OnDragPossible(const PointerEvent&) override { Call(onInitializePotentialDrag); }
    void OnBeginDrag(const PointerEvent&) override { Call(onBeginDrag); }
    void OnDrag(const PointerEvent&) override { Call(onDrag); }
    void OnEndDrag(const PointerEvent&) override { Call(onEndDrag); }
    void OnDrop(const PointerEvent&) override { Call(onDrop); }
    void OnSelect() override { Call(onSelect); }
    void OnUpdateSelected() override { Call(onUpdateSelect); }
    void OnDeselect() override { Call(onDeselect); }
    void OnMove(Vec2) override { Call(onMove); }
    void OnSubmit() override { Call(onSubmit); }
    void OnCancel() override { Call(onCancel); }

private:
    void Update() override;
    /// Takes a copy, since a callback may replace itself.
    void Call(Callback callback) {
        if (callback) callback(GetObject());
    }
};

}  // namespace wm
