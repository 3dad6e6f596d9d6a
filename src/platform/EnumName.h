#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace wm {

/// The member's name, cut out of the compiler's name for this function; empty for a number that no member has.
template <auto Value>
constexpr std::string_view EnumMemberName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("Value = ") + std::size("Value ="));
    name = name.substr(0, name.find_first_of(";]"));
    return name.starts_with('(') ? "" : name.substr(name.rfind(':') + 1);
}

/// The name of a member of an enumeration that is numbered from 0 to at most `Last`.
template <int Last = 64, class Enum>
std::string_view EnumName(Enum value) {
    static constexpr auto kNames = []<int... N>(std::integer_sequence<int, N...>) {
        return std::array{EnumMemberName<static_cast<Enum>(N)>()...};
    }
    (std::make_integer_sequence<int, Last + 1>());
    const auto index = static_cast<std::size_t>(value);
    return index < kNames.size() ? kNames[index] : "";
}

}  // namespace wm
