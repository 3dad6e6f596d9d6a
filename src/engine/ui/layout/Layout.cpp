/*
 * Gathers the children afresh in both passes, so that changes between them count. Measure sizes
 * the object from Extent, and Arrange lets the subclass place the children through Slack and Put.
 */
#include "engine/ui/layout/Layout.h"

namespace wm {

WINDMARK_COMPONENT(Unplaced);

void Layout::Describe(Fields& fields) {
    fields.Value("padding", mPadding).Value("spacing", mSpacing).Value("align", mAlignment).Value("fit", mFit);
}

void Layout::Measure() {
    if (mFit == Fit::None) return;
    Gather();
    FitSize(GetObject(), mFit, Extent() + Padding());
}

void Layout::Arrange() {
    Gather();
    // Subclasses may rely on at least one child; LineLayout divides by their number.
    if (!mChildren.empty()) PlaceChildren();
}

Vec2 Layout::Slack(Vec2 size) const {
    // Alignment counts y upwards but slack counts it downwards, so an alignment of 1 leaves no gap
    // at the top.
    return (Room() - size) * Vec2(mAlignment.at.x, 1 - mAlignment.at.y);
}

void Layout::Put(Object& child, Vec2 corner, Vec2 size) const {
    constexpr Vec2 kTopLeft{0, 1};
    child.SetAnchors(kTopLeft, kTopLeft);
    child.SetSizeDelta(size);
    child.SetAnchoredPosition(
        {mPadding.x + corner.x + size.x * child.Pivot().x, -mPadding.y - corner.y - size.y * (1 - child.Pivot().y)});
}

void Layout::Gather() {
    mChildren.clear();
    for (Object* child : GetObject().Children()) {
        if (child->IsActiveSelf() && !child->Get<Unplaced>()) mChildren.push_back(child);
    }
}

}  // namespace wm
