/*
 * Places children along mAxis, with 1 - mAxis as the axis across. PlaceChildren first gives them
 * their shares, then narrows the labels of a row, and only then measures, since the alignment
 * depends on the final sizes.
 */
#include "engine/ui/layout/LineLayout.h"

#include "engine/ui/graphics/Label.h"

namespace wm {
namespace {

bool CanGiveWay(const Object& object) {
    const Label* label = object.Get<Label>();
    return label && FitsAxis(label->GetFit(), 0);
}

}  // namespace

WINDMARK_COMPONENT(Row);
WINDMARK_COMPONENT(Column);

void LineLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Value("expand", mExpand);
}

Vec2 LineLayout::Extent() const {
    Vec2 extent;
    for (const Object* child : Children()) {
        extent[mAxis] += child->Size()[mAxis] + (child == Children().front() ? 0 : Spacing()[mAxis]);
        extent[1 - mAxis] = std::max(extent[1 - mAxis], child->Size()[1 - mAxis]);
    }
    return extent;
}

void LineLayout::PlaceChildren() {
    ResizeChildren();
    if (mAxis == 0) SqueezeLabels();
    float along = Slack(Extent())[mAxis];
    for (Object* child : Children()) {
        const Vec2 size = child->Size();
        Vec2 corner = Slack(size);
        corner[mAxis] = along;
        Put(*child, corner, size);
        along += size[mAxis] + Spacing()[mAxis];
    }
}

void LineLayout::ResizeChildren() {
    Vec2 share = Room();
    // Each child brings one spacing, and the room is lent one more to match: 3 children in 320
    // with a spacing of 10 get 330 / 3 - 10 = 100.
    share[mAxis] = (share[mAxis] + Spacing()[mAxis]) / Children().size() - Spacing()[mAxis];
    for (Object* child : Children()) FitSize(*child, mExpand, share);
}

void LineLayout::SqueezeLabels() {
    const float excess = Extent().x - Room().x;
    // A row that fits its own width takes its room from the children, so there is no fixed width
    // to squeeze them into.
    if (excess <= 0 || Room().x <= 0 || FitsAxis(GetFit(), 0)) return;
    float flexible = 0;
    for (const Object* child : Children()) flexible += CanGiveWay(*child) ? child->Size().x : 0;
    // Labels no wider together than the excess would shrink to nothing or less, so they are left
    // alone.
    if (flexible <= excess) return;
    for (Object* child : Children()) {
        // Each label loses the same share: with an excess of 100, labels of 100 and 300 keep 0.75
        // and become 75 and 225.
        if (CanGiveWay(*child)) FitSize(*child, Fit::Width, child->Size() * (1 - excess / flexible));
    }
}

}  // namespace wm
