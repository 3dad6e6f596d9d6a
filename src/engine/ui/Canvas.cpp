/*
 * Sizes and scales a root canvas so that it covers the screen, and registers it with the
 * Interface, which draws what lies below it. Enabling a root and changing its match both lead to
 * CoverScreen, as does a screen resize.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/Interface.h"

namespace wm {

WINDMARK_COMPONENT(Canvas);

void Canvas::SetMatch(CanvasMatch match) {
    mMatch = match;
    CoverScreen();
    // A canvas that was already running before it got a match has not been registered as a root
    // yet.
    if (IsRunning()) OnEnable();
}

Canvas* Canvas::RootOf(const Object& object) {
    Canvas* canvas = object.Get<Canvas>();
    if (canvas && canvas->IsRoot()) return canvas;
    return object.Parent() ? RootOf(*object.Parent()) : nullptr;
}

float Canvas::ScaleFactor() const {
    const Canvas* root = RootOf(GetObject());
    if (!root) return 1;
    // On a 1536 x 2049 screen the scales are 2 and 1.5. Whole takes 1.5, which makes the canvas
    // 1024 x 1366 units.
    const Vec2 scale = ScreenSize() / kCanvasSize;
    if (root->mMatch == CanvasMatch::Whole) return std::min(scale.x, scale.y);
    return root->mMatch == CanvasMatch::Width ? scale.x : scale.y;
}

void Canvas::SetOwnSorting(bool own) {
    mOwnSorting = own;
    Shared<Interface>().Invalidate();
}

void Canvas::SetSortOrder(int order) {
    mSortOrder = order;
    SetOwnSorting(true);
}

void Canvas::Describe(Fields& fields) {
    // The order goes through its setter, which also turns own sorting on.
    fields.Choice("match", {"width", "height", "whole"}, [this](int i) { mMatch = static_cast<CanvasMatch>(i); })
        .Property<int>("order", [this](int order) { SetSortOrder(order); });
}

void Canvas::OnEnable() {
    if (!IsRoot()) return;
    CoverScreen();
    World::Current().ScreenResized.Subscribe(this, [this] { CoverScreen(); });
    Shared<Interface>().AddRoot(*this);
}

void Canvas::CoverScreen() {
    if (!IsRoot()) return;
    Object& object = GetObject();
    object.SetSize(ScreenSize() / ScaleFactor());
    object.SetLocalScale(ScaleFactor());
    object.SetPosition({ScreenSize() * object.Pivot(), 0});
}

}  // namespace wm
