/*
 * Gives the readers one view of a record: a list of named columns, each holding a pointer to a
 * plain member or the means to reach nested ones. Assign writes through that pointer and ToText
 * reads through it, so the record must outlive its columns. Nested columns take no text here; the
 * readers unfold them into columns of their own.
 */
#include "config/reader/Columns.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "config/reader/TextValues.h"

namespace wm {

bool Column::IsNested() const {
    return std::holds_alternative<Columns>(member) || std::holds_alternative<NestedList>(member);
}

bool Column::Assign(std::string_view text) const {
    return std::visit(
        [&]<class Target>(const Target& target) {
            if constexpr (std::is_pointer_v<Target>) return TryParse(text, *target);
            return false;
        },
        member);
}

std::string Column::ToText() const {
    if (const auto* decimal = std::get_if<float*>(&member)) return FormatDecimal(**decimal);
    if (const auto* flag = std::get_if<bool*>(&member)) return **flag ? "True" : "False";
    return std::visit(
        []<class Target>(const Target& target) {
            if constexpr (std::is_pointer_v<Target>) return fmt::to_string(*target);
            return std::string();
        },
        member);
}

std::string_view Column::TypeName() const {
    // The names follow the order of the alternatives in Member, so a pointer to float, at index 2,
    // gives "float".
    constexpr std::array<std::string_view, std::variant_size_v<Member>> kNames{"int",    "byte",   "float", "bool",
                                                                               "string", "record", "list"};
    return kNames[member.index()];
}

Columns NameColumns(std::string_view names, std::vector<Column::Member> members) {
    Columns columns;
    for (std::string_view name : Split(names, ',')) {
        name.remove_prefix(name.find_first_not_of(' '));
        // The count of columns so far is the index of the next member, so names and members must
        // agree in order and number.
        columns.push_back({name, std::move(members[columns.size()])});
    }
    return columns;
}

const Column* FindColumn(const Columns& columns, std::string_view name) {
    const auto found = std::ranges::find(columns, name, &Column::name);
    return found == columns.end() ? nullptr : &*found;
}

}  // namespace wm
