#pragma once

#include "engine/ui/layout/Layout.h"

namespace wm {

/// Children in equal cells, row by row. A last row that is not full is aligned like the whole.
class Grid : public Layout {
public:
    Grid() : Layout({0.5f, 1}) {}

    Vec2 CellSize() const { return mCellSize; }
    void SetCellSize(Vec2 size) { mCellSize = size; }

    void Describe(Fields& fields) override;

protected:
    Vec2 Extent() const override;
    void PlaceChildren() override;

private:
    int Columns() const;
    Vec2 SizeOf(int columns, int rows) const;

    Vec2 mCellSize{100};
    /// 0 takes as many as there is room for.
    int mColumns = 0;
};

}  // namespace wm
