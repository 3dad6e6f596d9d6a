#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// Lists the members of a record that a table fills, each from the column of its own name. The order matters for
/// nested records, whose values come by position.
#define WM_COLUMNS(...)                   \
    template <class Visit>                \
    void VisitColumns(Visit&& visit) {    \
        visit(#__VA_ARGS__, __VA_ARGS__); \
    }

namespace wm {

struct Column;
using Columns = std::vector<Column>;

/// A member that is a list of records.
struct NestedList {
    std::size_t width = 0;            ///< The number of columns of one element.
    std::function<Columns()> append;  ///< Adds an element and gives its columns.
};

/// One member of one record, as the reader sees it.
struct Column {
    using Member = std::variant<int*, std::uint8_t*, float*, bool*, std::string*, Columns, NestedList>;

    std::string_view name;
    Member member;

    bool IsNested() const;
    /// False when the text is not of the member's type, or the member is nested.
    bool Assign(std::string_view text) const;
    std::string ToText() const;
    std::string_view TypeName() const;
};

/// Pairs the members with the names in `names`, which are separated by commas.
Columns NameColumns(std::string_view names, std::vector<Column::Member> members);
const Column* FindColumn(const Columns& columns, std::string_view name);

template <class Record>
Columns ColumnsOf(Record& record);

template <class Value>
Column::Member MemberOf(Value& value) {
    if constexpr (std::is_constructible_v<Column::Member, Value*>) {
        return &value;
    } else {
        return ColumnsOf(value);
    }
}

template <class Element>
Column::Member MemberOf(std::vector<Element>& list) {
    Element sample;
    return NestedList{ColumnsOf(sample).size(), [&list] { return ColumnsOf(list.emplace_back()); }};
}

template <class Record>
Columns ColumnsOf(Record& record) {
    Columns columns;
    record.VisitColumns(
        [&](std::string_view names, auto&... members) { columns = NameColumns(names, {MemberOf(members)...}); });
    return columns;
}

}  // namespace wm
