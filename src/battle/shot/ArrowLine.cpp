/*
 * Collects what a resting trigger touches, and fits a parabola through three points.
 */
#include "battle/shot/ArrowLine.h"

#include <algorithm>

#include "engine/physics/TriggerBox.h"

namespace wm {

WINDMARK_COMPONENT(ArrowLine);

void ArrowLine::LateUpdate() {
    const Vec3 position = GetObject().Position();
    if (std::exchange(basic_pos, position) != position) TriggerList.clear();
    for (Object* object : Require<TriggerBox>().Touching()) {
        if (object && !std::ranges::count(TriggerList, object, &Handle<Object>::Get)) TriggerList.emplace_back(object);
    }
}

void ballistics::Curve::GetABC() {
    const auto slope = [this](Vec2 to) { return (to.y - XY1.y) / (to.x - XY1.x); };
    // The three x values must differ, or a divisor is zero. For (0,0), (1,1) and (2,4) the slopes
    // are 1 and 2, giving A = 1, B = 0, C = 0.
    A = (slope(XY3) - slope(XY2)) / (XY3.x - XY2.x);
    B = slope(XY2) - A * (XY2.x + XY1.x);
    C = XY1.y - (A * XY1.x + B) * XY1.x;
}

}  // namespace wm
