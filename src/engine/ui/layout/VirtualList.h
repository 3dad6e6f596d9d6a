#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/scene/Component.h"

namespace wm {

class ScrollView;

/// Fills the scroll view on its object with equal rows, of which only those in view exist. Rows count from 0.
class VirtualList : public Component {
public:
    struct Cell {
        int index = 0;
        Handle<Object> object;
    };
    /// Gives the filled cell for a row, made by NewCell, or null to leave the row empty.
    using CellSource = std::function<Object*(VirtualList& list, int index)>;

    /// Starts over, at the first row.
    void Init(int count, CellSource source);
    /// For the cell source: a cell that has left the view, or else a new instance of the template at that path.
    Object* NewCell(std::string_view templatePath);
    /// The same for cells that are clones of a model, which may be hidden.
    Object* NewCell(Object& model);
    /// Asks again for every row in view.
    void Reload();

    int Count() const { return mCount; }
    /// The cells in view, in rising order.
    std::span<const Cell> Cells() const { return mCells; }
    /// The content's anchored position that puts a row at the start of the view.
    Vec2 PositionOf(int index) const;
    void JumpTo(int index);

    void Describe(Fields& fields) override;

private:
    struct Instance {
        /// The path of its template or its model.
        std::string kind;
        Handle<Object> object;
    };

    void LateUpdate() override { ShowRowsInView(); }
    Object* ReuseOrMake(std::string_view kind, const std::function<Object*()>& make);
    void ShowRowsInView();
    void ShowRow(int index);
    void Release(int first, int last);
    float Pitch() const { return std::max(mCellLength + mSpacing, 1.f); }
    ScrollView& View() const;

    float mCellLength = 100, mSpacing = 0;
    int mCount = 0;
    CellSource mSource;
    std::vector<Cell> mCells;
    /// Every cell ever made; the hidden ones are free.
    std::vector<Instance> mInstances;
};

}  // namespace wm
