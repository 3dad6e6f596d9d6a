#pragma once

#include <vector>

#include "engine/ui/Widget.h"

namespace wm {

/// Places its object's active children at the end of every frame, and may take its size from them.
class Layout : public Widget {
public:
    Vec2 Spacing() const { return mSpacing; }
    void SetSpacing(Vec2 spacing) { mSpacing = spacing; }
    Fit GetFit() const { return mFit; }

    void Describe(Fields& fields) override;
    void Measure() final;
    void Arrange() final;

protected:
    explicit Layout(Vec2 alignment) : mAlignment{alignment} {}

    /// The size that the children need together.
    virtual Vec2 Extent() const = 0;
    virtual void PlaceChildren() = 0;

    /// Those that take part.
    const std::vector<Object*>& Children() const { return mChildren; }
    /// The size inside the padding.
    Vec2 Room() const { return GetObject().Size() - Padding(); }
    /// How far from the top left something of this size lies when it is aligned in the room.
    Vec2 Slack(Vec2 size) const;
    /// `corner` counts right and down from the top left of the room.
    void Put(Object& child, Vec2 corner, Vec2 size) const;

private:
    void Gather();
    Vec2 Padding() const { return {mPadding.x + mPadding.z, mPadding.y + mPadding.w}; }

    /// Left, top, right and bottom.
    Vec4 mPadding;
    Vec2 mSpacing;
    Alignment mAlignment;
    Fit mFit = Fit::None;
    std::vector<Object*> mChildren;
};

/// Keeps its object out of its parent's layout.
class Unplaced : public Component {};

}  // namespace wm
