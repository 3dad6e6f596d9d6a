/*
 * Raises Clicked for a click while the control is interactable, after its sound; otherwise the
 * click does nothing.
 */
#include "engine/ui/controls/Button.h"

namespace wm {

WINDMARK_COMPONENT(Button);

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Signal("click", Clicked);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    PlaySound();
    Clicked();
}

}  // namespace wm
