/*
 * Narrows the inherited clip to the object's world rectangle, moved by the zoom and shift gathered
 * so far, so the cut follows a pressed ancestor's picture.
 */
#include "engine/ui/Mask.h"

namespace wm {

WINDMARK_COMPONENT(Mask);

void Mask::Enclose(Surroundings& surroundings) const {
    const Rect box = GetObject().WorldRect();
    const auto seen = [&](Vec2 point) { return point * surroundings.zoom + surroundings.shift; };
    surroundings.clip = surroundings.clip.Intersection({seen(box.min), seen(box.max)});
}

}  // namespace wm
