#pragma once

#include "engine/scene/Component.h"

namespace wm {

/// Scrolls the view on its object slowly to the right, over and over.
class AutoScroll : public Component {
private:
    void Update() override;
};

namespace ScrollRectExtensions {

/// The child's height in its list, once the layout has run.
Vec2 GetSnapToPositionToBringChildIntoView(const Object& child);

}  // namespace ScrollRectExtensions
}  // namespace wm
