/*
 * Writes a record as a line of names and a line of values, and fills one back by matching those
 * names. Each cell ends in a tab, so a lone id of 3 gives "id", tab, carriage return, "3", tab.
 * Nested members are written as empty cells, which the reading skips, so they come back with their
 * defaults.
 */
#include "config/reader/QvSerialize.h"

#include "config/reader/TextValues.h"
#include "engine/core/Log.h"

namespace wm {

std::string QvSerialize::Write(const Columns& columns) {
    std::string names, values;
    for (const Column& column : columns) {
        names += fmt::format("{}\t", column.name);
        values += column.ToText() + '\t';
    }
    const std::string text = names + '\r' + values;
    Log::Info("对象序列化为：\n" + text);
    return text;
}

void QvSerialize::Read(std::string_view text, const Columns& columns) {
    const std::string withoutFeeds = Without(text, "\n");
    const auto lines = Split(withoutFeeds, '\r');
    const auto names = Split(lines.front(), '\t');
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const auto values = Split(lines[line], '\t');
        for (std::size_t cell = 0; cell < std::min(names.size(), values.size()); ++cell) {
            const Column* column = FindColumn(columns, names[cell]);
            if (!column || values[cell].empty()) continue;
            if (const auto* list = std::get_if<NestedList>(&column->member)) {
                // A list cell names its members first: "a,b;1,2;3,4" gives two elements with a and
                // b set.
                GetTListHead(*list, values[cell]);
            } else if (const auto* record = std::get_if<Columns>(&column->member)) {
                GetTClasee(*record, values[cell], column->name);
            } else if (!Assign(*column, values[cell])) {
                return;
            }
        }
    }
}

}  // namespace wm
