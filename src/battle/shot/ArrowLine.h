#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace wm {

/// Lists the objects that have been inside its trigger since it last moved.
class ArrowLine : public Component {
public:
    std::vector<Handle<Object>> TriggerList;

private:
    void LateUpdate() override;

    Vec3 basic_pos{};
};

namespace ballistics {

/// The parabola y = A x² + B x + C through three points.
struct Curve {
    Vec2 XY1{}, XY2{}, XY3{};
    float A = 0, B = 0, C = 0;
    float X = 0, Y = 0;

    void GetABC();
    void InX_OutY() { Y = (A * X + B) * X + C; }
};

}  // namespace ballistics

}  // namespace wm
