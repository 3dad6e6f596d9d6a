/*
 * Flips a switch on a tap, shows the look that fits, and switches off the rest of its group when
 * it goes on. All changes of state pass through Switch, which raises the events last.
 */
#include "engine/ui/controls/Toggle.h"

#include "engine/ui/controls/ToggleGroup.h"

namespace wm {

WINDMARK_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Value("on", mOn)
        .OptionalRef("On", mOnLook)
        .OptionalRef("Off", mOffLook)
        .Signal("change", Changed)
        .Signal("chosen", Chosen);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!IsInteractable()) return;
    PlaySound();
    const ToggleGroup* group = Group();
    // In a group that does not allow none, a tap on the toggle that is on changes nothing.
    if (!mOn || !group || group->AllowsNone()) SetOn(!mOn);
}

void Toggle::Switch(bool on, bool notify) {
    if (std::exchange(mOn, on) == on) return;
    ShowState();
    if (const ToggleGroup* group = Group(); group && on) {
        // The others go off first, so their Changed comes before this toggle's own events.
        for (Toggle* other : group->Toggles()) {
            if (other != this) other->Switch(false, notify);
        }
    }
    if (notify) Changed();
    if (notify && on) Chosen();
}

void Toggle::ShowState() {
    if (mOnLook) mOnLook->SetActive(mOn);
    if (mOffLook) mOffLook->SetActive(!mOn);
}

ToggleGroup* Toggle::Group() const {
    return GetObject().GetInParents<ToggleGroup>();
}

}  // namespace wm
