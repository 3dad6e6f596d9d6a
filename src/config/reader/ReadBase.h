#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/reader/Columns.h"

namespace wm {

/// Fills records from tab-separated text. Lines end in a carriage return; faults are logged, never thrown.
class ReadBase {
public:
    using Line = std::vector<std::string>;

    /// `name` stands in the log lines.
    explicit ReadBase(std::string_view name) : mName(name) {}

    /// The lines whose first cell is not empty.
    static std::vector<Line> SplitLines(std::string_view text);
    static bool IsList(std::string_view cell) { return cell.find(';') != std::string_view::npos; }

    /// A header and a record a line. `newRow` gives the columns of a fresh record, and `keepRow` files it under an
    /// id or refuses a taken one. The first faulty line ends the table.
    void DeserializeStringToObjects(std::string_view text, const std::function<Columns()>& newRow,
                                    const std::function<bool(int)>& keepRow);
    /// A key and a value a line, for one record. The first faulty value ends the reading.
    void DeserializeStringToClass(std::string_view text, const Columns& columns);

    /// Groups separated by ";", one element each.
    void GetTList(const NestedList& list, std::string_view cell, std::string_view context);
    /// Values separated by ",", by position.
    void GetTClasee(const Columns& record, std::string_view cell, std::string_view context);
    /// A list whose first group names the members that the later groups fill.
    void GetTListHead(const NestedList& list, std::string_view cell);

    /// Something was read, and all of it was well formed.
    bool IsSound() const { return mHasContent && mFaults.empty(); }
    /// Each fault logged so far, in order.
    const std::vector<std::string>& Faults() const { return mFaults; }

protected:
    bool Assign(const Column& column, std::string_view text);

private:
    bool ReadRow(const Line& header, const Line& line, const Columns& columns, int id);
    void ReadNested(const Column& column, std::string_view cell, std::string_view context);
    void AssignByPosition(const Columns& record, const std::vector<std::string_view>& values, std::string_view context);
    void ReportRow(std::string_view column, int id);
    void Report(std::string_view fault);

    std::string mName;
    bool mHasContent = false;
    std::vector<std::string> mFaults;
};

}  // namespace wm
