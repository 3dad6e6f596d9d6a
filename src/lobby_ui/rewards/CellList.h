#pragma once

#include <map>
#include <memory>
#include "frame/pool/Delivery.h"

namespace wm {

/// The pooled cells of a list. They stand in the order in which they were asked for, however late each arrives.
class CellList {
public:
    /// Opens a cell under `holder`. It closes with the panel that the holder is part of.
    void Add(std::string_view uiName, Object& holder, Delivery fill);
    /// Closes the cells, also those still on their way.
    void Clear();
    bool IsComplete() const { return std::ssize(mCells) == mRequested; }

    /// That component of each cell which has one, in order.
    template <class Cell>
    std::vector<Cell*> All() const {
        std::vector<Cell*> cells;
        for (const auto& [place, cell] : mCells) {
            if (Cell* found = IsOurs(cell) ? cell->template Get<Cell>() : nullptr) cells.push_back(found);
        }
        return cells;
    }

private:
    /// A cell that closed with its panel may since have gone to another list.
    bool IsOurs(const Object* cell) const { return cell && mHolder && cell->Parent() == mHolder; }
    void Place(int place, Object& cell);

    std::map<int, Handle<Object>> mCells;
    Handle<Object> mHolder;
    std::unique_ptr<Tracked> mFilling = std::make_unique<Tracked>();
    int mRequested = 0;
};

}  // namespace wm
