#include "engine/ui/CanvasGroup.h"

namespace wm {

WINDMARK_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields.Value("alpha", mAlpha).Value("grey", mGrey).Value("taps", mCatchesTaps);
}

// Combines with what the ancestors passed down: alpha 0.5 inside 0.5 gives 0.25, and no group
// below can undo grey or blocked taps.
void CanvasGroup::Enclose(Surroundings& surroundings) const {
    surroundings.opacity *= mAlpha;
    surroundings.grey |= mGrey;
    surroundings.catchesTaps &= mCatchesTaps;
}

}  // namespace wm
