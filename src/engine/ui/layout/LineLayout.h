#pragma once

#include "engine/ui/layout/Layout.h"

namespace wm {

/// Children one after another, each in its own size. Where a row is too short, its labels that fit their width give
/// way.
class LineLayout : public Layout {
public:
    void Describe(Fields& fields) override;

protected:
    explicit LineLayout(int axis) : Layout(Vec2(0.5f)), mAxis(axis) {}

    Vec2 Extent() const override;
    void PlaceChildren() override;

private:
    void ResizeChildren();
    void SqueezeLabels();

    int mAxis;
    /// Along the line the children then share the room equally; across it each fills it.
    Fit mExpand = Fit::None;
};

/// From left to right.
class Row : public LineLayout {
public:
    Row() : LineLayout(0) {}
};

/// From top to bottom.
class Column : public LineLayout {
public:
    Column() : LineLayout(1) {}
};

}  // namespace wm
