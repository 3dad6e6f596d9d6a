#pragma once

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace wm {

/// The rows of a table in the order of its file, each also found by the id in its first column.
template <class Row>
class Table {
public:
    /// False when the id is taken.
    bool Add(int id, Row row) {
        if (!mPositions.emplace(id, mRows.size()).second) return false;
        mIds.push_back(id);
        mRows.push_back(std::move(row));
        return true;
    }

    const Row* Find(int id) const {
        const auto found = mPositions.find(id);
        return found == mPositions.end() ? nullptr : &mRows[found->second];
    }
    bool Contains(int id) const { return mPositions.contains(id); }
    /// The row of an id that the table must hold; throws when it does not.
    const Row& operator[](int id) const {
        if (const Row* row = Find(id)) return *row;
        throw std::out_of_range("The table has no row " + std::to_string(id));
    }

    /// The rows that pass the test, in order.
    template <class Test>
    std::vector<const Row*> Where(Test test) const {
        std::vector<const Row*> rows;
        for (const Row& row : mRows) {
            if (test(row)) rows.push_back(&row);
        }
        return rows;
    }
    template <class Test>
    const Row* First(Test test) const {
        for (const Row& row : mRows) {
            if (test(row)) return &row;
        }
        return nullptr;
    }

    const std::vector<int>& Ids() const { return mIds; }
    const std::vector<Row>& Rows() const { return mRows; }
    int Count() const { return static_cast<int>(mRows.size()); }
    bool IsEmpty() const { return mRows.empty(); }
    auto begin() const { return mRows.begin(); }
    auto end() const { return mRows.end(); }

private:
    std::vector<Row> mRows;
    std::vector<int> mIds;
    std::unordered_map<int, std::size_t> mPositions;
};

}  // namespace wm
