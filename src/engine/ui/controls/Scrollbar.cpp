/*
 * Keeps the length of a slider's knob as a share of its way, held within 0 to 1.
 */
#include "engine/ui/controls/Scrollbar.h"

namespace wm {

WINDMARK_COMPONENT(Scrollbar);

void Scrollbar::SetShare(float share) {
    mShare = std::clamp(share, 0.f, 1.f);
}

void Scrollbar::Describe(Fields& fields) {
    Slider::Describe(fields);
    fields.Property<float>("share", [this](float share) { SetShare(share); });
}

}  // namespace wm
