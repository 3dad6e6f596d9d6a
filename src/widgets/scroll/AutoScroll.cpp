/*
 * Advances a scroll view a little each frame and measures where a child of a list lies.
 */
#include "widgets/scroll/AutoScroll.h"

#include "engine/ui/Interface.h"
#include "engine/ui/layout/ScrollView.h"

namespace wm {
namespace {

constexpr float kSecondsPerPass = 20;

}  // namespace

WINDMARK_COMPONENT(AutoScroll);

void AutoScroll::Update() {
    ScrollView& view = Require<ScrollView>();
    const float position = view.NormalizedPosition().x;
    // A full pass takes 20 seconds at any frame rate; from 1 on, the position starts again at 0.
    view.SetNormalizedX((position >= 1 ? 0 : position) + DeltaTime() / kSecondsPerPass);
}

Vec2 ScrollRectExtensions::GetSnapToPositionToBringChildIntoView(const Object& child) {
    // Without this, a child added or resized in this frame would still report its old position.
    Shared<Interface>().LayOut();
    return {0, child.LocalPosition().y};
}

}  // namespace wm
