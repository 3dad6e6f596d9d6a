/*
 * Lays children out in rows of equal cells. Extent and PlaceChildren take the same Columns(), so
 * the size that is measured is the size that is filled.
 */
#include "engine/ui/layout/Grid.h"

namespace wm {

WINDMARK_COMPONENT(Grid);

void Grid::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Value("cell", mCellSize).Value("columns", mColumns);
}

Vec2 Grid::Extent() const {
    const int count = static_cast<int>(Children().size()), columns = Columns();
    return SizeOf(std::min(count, columns), (count + columns - 1) / columns);
}

void Grid::PlaceChildren() {
    const int count = static_cast<int>(Children().size()), columns = Columns();
    const float top = Slack(Extent()).y;
    for (int i = 0; i < count; ++i) {
        // With 7 children in 3 columns, row 2 holds min(3, 7 - 6) = 1, and its start is aligned
        // for that one cell.
        const int row = i / columns, inRow = std::min(columns, count - row * columns);
        const Vec2 start(Slack(SizeOf(inRow, 1)).x, top);
        Put(*Children()[i], start + Vec2(i % columns, row) * (mCellSize + Spacing()), mCellSize);
    }
}

int Grid::Columns() const {
    constexpr float kTolerance = 0.01f;
    if (mColumns > 0) return mColumns;
    const float pitch = std::max(mCellSize.x + Spacing().x, 1.f);
    // The last column needs no spacing after it, so one is added to the room: 320 wide with a
    // pitch of 110 and a spacing of 10 gives 330 / 110 = 3. The tolerance keeps a rounding error
    // from losing that third column.
    return std::max(static_cast<int>((Room().x + Spacing().x + kTolerance) / pitch), 1);
}

Vec2 Grid::SizeOf(int columns, int rows) const {
    return glm::max(Vec2(columns, rows) * (mCellSize + Spacing()) - Spacing(), 0.f);
}

}  // namespace wm
