#pragma once

#include "config/reader/ReadTable.h"
#include "engine/scene/World.h"

namespace wm {

/// Keeps the packaged table of one kind of row. It is read once a run, so pointers to its rows stay good.
template <class Row>
class TableHolder {
public:
    static void ReadForm(std::string_view formName) {
        if (Rows().IsEmpty()) Rows() = ReadTable::ReadFormByResources<Row>(formName).value_or(Table<Row>{});
    }

protected:
    static Table<Row>& Rows() { return Shared<Table<Row>>(); }
};

}  // namespace wm
