#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

/// The way to every visible text.
namespace wm::StrUtil {

/// The text of a key in the game's language. What is no key comes back as it is.
std::string GetText(std::string_view text);

/// A format that does not fit its arguments is logged and comes back unfilled.
std::string FormatArguments(std::string_view format, fmt::format_args args);

/// Fills {0}, {1}... of `format`, without a lookup.
template <class... Args>
std::string StringFormat(std::string_view format, const Args&... args) {
    return FormatArguments(format, fmt::make_format_args(args...));
}
/// The same; to look the format up first, use `FormatText`.
template <class First, class... Rest>
std::string GetText(std::string_view format, const First& first, const Rest&... rest) {
    return StringFormat(format, first, rest...);
}
/// The text of a key with its {0}, {1}... filled.
template <class... Args>
std::string FormatText(std::string_view key, const Args&... args) {
    return StringFormat(GetText(key), args...);
}

/// One builder for the whole game.
std::string& StringAppend(std::string_view value, bool isClear);
void ClearSb();

}  // namespace wm::StrUtil
