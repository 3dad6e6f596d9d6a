/*
 * Takes tab-separated text apart and writes its cells into records through their columns. A table
 * is read row by row, each row into fresh columns and then filed under its id, while a single
 * record is read key by key. Cells that hold a list or a record are split again at ";" and ",".
 * Faults pass through Report, which logs and stores them, so a caller can ask IsSound at the end.
 * Nothing resets the stored faults, so a new text needs a new reader to be judged by itself.
 */
#include "config/reader/ReadBase.h"

#include <algorithm>

#include "config/reader/TextValues.h"
#include "engine/core/Log.h"

namespace wm {

std::vector<ReadBase::Line> ReadBase::SplitLines(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first cell, and the first column's name
    // would match no member.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

    std::vector<Line> lines;
    // Dropping line feeds lets both "\r\n" and "\r" end a line; text with "\n" alone runs together
    // into one line.
    const std::string withoutFeeds = Without(text, "\n");
    for (std::string_view line : Split(withoutFeeds, '\r')) {
        const auto cells = Split(line, '\t');
        // Blank lines go here, the one after a final carriage return included. The cells are
        // copied, since the views would not outlive this function's text.
        if (!cells.front().empty()) lines.emplace_back(cells.begin(), cells.end());
    }
    return lines;
}

void ReadBase::DeserializeStringToObjects(std::string_view text, const std::function<Columns()>& newRow,
                                          const std::function<bool(int)>& keepRow) {
    const auto lines = SplitLines(text);
    for (std::size_t number = 1; number < lines.size(); ++number) {
        const Line& line = lines[number];
        if (line.front().starts_with('#')) continue;

        int id = 0;
        // A bad id does not end the table by itself: the row is still read, but the recorded fault
        // already keeps IsSound from holding.
        if (!TryParse(line.front(), id)) {
            Report("数据表的首列 必须为 int 类型 并保持唯一性！");
            Report(
                fmt::format("In the table {}, the first cell of a row, \"{}\", is no whole number, and it must be the "
                            "row's id (a note begins with #)",
                            mName, line.front()));
        }
        // The columns point into the record that newRow has just prepared, so keepRow may take
        // that record only after the row is filled.
        if (!ReadRow(lines.front(), line, newRow(), id)) return;
        if (!keepRow(id)) {
            Report(fmt::format(
                "In the table {}, row {}: that id stands on an earlier row already, and each row needs an id "
                "of its own; the rest of the table is not read",
                mName, id));
            return ReportRow(lines.front().front(), id);
        }
        mHasContent = true;
    }
}

bool ReadBase::ReadRow(const Line& header, const Line& line, const Columns& columns, int id) {
    // A shorter row is accepted: with a header of three cells, a row of two leaves the third
    // member at its default, while a row of four is refused.
    if (line.size() > header.size()) {
        Report(
            fmt::format("In the table {}, row {}: the row has {} cells, more than the {} of the header; the rest of "
                        "the table is not read",
                        mName, id, line.size(), header.size()));
        ReportRow(header.back(), id);
        return false;
    }
    for (std::size_t cell = 0; cell < line.size(); ++cell) {
        const Column* column = FindColumn(columns, header[cell]);
        // A column that the record does not know is passed over, and an empty cell keeps the
        // default.
        if (!column || line[cell].empty()) continue;
        if (column->IsNested()) {
            // Faults inside a nested cell are recorded but do not stop the row.
            ReadNested(*column, line[cell], fmt::format("表名：{0}\tID：{1}\t 列:{2}\t", mName, id, column->name));
        } else if (!Assign(*column, line[cell])) {
            ReportRow(column->name, id);
            return false;
        }
    }
    return true;
}

void ReadBase::DeserializeStringToClass(std::string_view text, const Columns& columns) {
    const auto lines = SplitLines(text);
    // The record's members lead the search, so unknown keys go unnoticed, a key that stands twice
    // counts by its first line, and a missing key keeps its default without a fault.
    for (const Column& column : columns) {
        const auto line = std::ranges::find_if(lines, [&](const Line& each) { return each.front() == column.name; });
        if (line == lines.end()) continue;

        const bool hasValue = line->size() > 1;
        if (hasValue && column.IsNested()) {
            ReadNested(column, (*line)[1], fmt::format("key：{}", column.name));
        } else if (!hasValue || !Assign(column, (*line)[1])) {
            return Report(fmt::format("表名： {}      key： {}      数据出错！", mName, column.name));
        }
        mHasContent = true;
    }
}

void ReadBase::ReadNested(const Column& column, std::string_view cell, std::string_view context) {
    if (const auto* record = std::get_if<Columns>(&column.member)) {
        GetTClasee(*record, cell, context);
    } else if (IsList(cell)) {
        GetTList(std::get<NestedList>(column.member), cell, context);
    } else {
        // As ever, read as no element at all; but say so, since it is an easy slip.
        Log::Warning("{}  \"{}\" lacks the \";\" that ends each element, and reads as an empty list", context, cell);
    }
}

void ReadBase::GetTList(const NestedList& list, std::string_view cell, std::string_view context) {
    int number = 0;
    const std::string unquoted = Without(cell, "\"");
    for (std::string_view group : Split(unquoted, ';')) {
        const std::string groupContext = fmt::format("{}  第{}组，", context, ++number);
        const auto values = Split(group, ',');
        // The width is checked before the element is added: with two members, "1,2;3,4,5" keeps
        // the first element, reports the second group and stops.
        if (values.size() > list.width) return Report(groupContext + "too many values");

        const Columns element = list.append();
        if (group.empty()) {
            // A trailing ";" is the only way to write a list of one, so it does not spoil the table.
            Log::Warning(groupContext + "no values");
        } else {
            AssignByPosition(element, values, groupContext);
        }
    }
}

void ReadBase::GetTClasee(const Columns& record, std::string_view cell, std::string_view context) {
    const std::string unquoted = Without(cell, "\"");
    const auto values = Split(unquoted, ',');
    AssignByPosition(record, values, fmt::format("{}  ", context));
    if (values.size() > record.size()) Report(fmt::format("{}  too many values", context));
}

void ReadBase::GetTListHead(const NestedList& list, std::string_view cell) {
    const std::string unquoted = Without(cell, "\"");
    const auto groups = Split(unquoted, ';');
    const auto names = Split(groups.front(), ',');
    for (std::size_t group = 1; group < groups.size(); ++group) {
        const auto values = Split(groups[group], ',');
        // An empty value ends the list without a fault, so the empty group after a closing ";"
        // adds no element.
        if (std::ranges::any_of(values, &std::string_view::empty)) return;

        const Columns element = list.append();
        for (std::size_t value = 0; value < std::min(values.size(), names.size()); ++value) {
            if (const Column* column = FindColumn(element, names[value])) Assign(*column, values[value]);
        }
    }
}

void ReadBase::AssignByPosition(const Columns& record, const std::vector<std::string_view>& values,
                                std::string_view context) {
    // Missing values leave the remaining members alone. A bad value does not stop the later ones,
    // and empty text is tried like any other.
    for (std::size_t value = 0; value < std::min(values.size(), record.size()); ++value) {
        if (Assign(record[value], values[value])) continue;
        Report(fmt::format("{}第{}个数据，应为{}", context, value + 1, record[value].TypeName()));
    }
}

bool ReadBase::Assign(const Column& column, std::string_view text) {
    if (column.Assign(text)) return true;
    Report(fmt::format("\"{}\" is not a valid {}", text, column.TypeName()));
    return false;
}

void ReadBase::ReportRow(std::string_view column, int id) {
    Report(fmt::format("表名： {}      读{} 列       ID：   {}      数据出错！", mName, column, id));
}

void ReadBase::Report(std::string_view fault) {
    mFaults.emplace_back(fault);
    Log::Error(fault);
}

}  // namespace wm
