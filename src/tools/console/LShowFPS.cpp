/*
 * Counts frames and, once more than a second of real time has passed, writes the count to a label
 * and starts again.
 */
#include "tools/console/LShowFPS.h"

#include <fmt/core.h>

#include "engine/ui/graphics/Label.h"

namespace wm {

WINDMARK_COMPONENT(LShowFPS);

void LShowFPS::Describe(Fields& fields) {
    fields.Ref("mFps", mFps);
}

void LShowFPS::Update() {
    second += World::Current().RealDeltaTime();
    ++fps;
    if (second <= 1) return;
    mFps->SetText(fmt::format("Fps: {0}", std::exchange(fps, 0)));
    second = 0;
}

}  // namespace wm
