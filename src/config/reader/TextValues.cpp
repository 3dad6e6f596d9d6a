/*
 * Reads typed values out of field text and writes decimals back. The numeric and boolean overloads
 * of TryParse assign only on success, so a caller can preset a default, while the string overload
 * takes any text, even an empty one.
 */
#include "config/reader/TextValues.h"

#include <fmt/format.h>

#include <utility>

namespace wm {
namespace {

template <class T>
bool Take(const std::optional<T>& parsed, T& value) {
    if (parsed) value = *parsed;
    return parsed.has_value();
}

}  // namespace

std::vector<std::string_view> SplitFilled(std::string_view text, char separator) {
    auto parts = Split(text, separator);
    // Neighbouring and trailing separators leave empty parts; without them "a||b|" split at '|'
    // gives "a" and "b".
    std::erase(parts, std::string_view{});
    return parts;
}

std::string Without(std::string_view text, std::string_view characters) {
    std::string kept(text);
    std::erase_if(kept, [&](char c) { return characters.find(c) != std::string_view::npos; });
    return kept;
}

bool TryParse(std::string_view text, int& value) {
    return Take(ParseInt(text), value);
}

bool TryParse(std::string_view text, std::uint8_t& value) {
    const auto number = ParseInt(text);
    // 255 passes, while 256 and -1 are refused; the cast alone would wrap them to 0 and 255.
    if (!number || !std::in_range<std::uint8_t>(*number)) return false;
    value = static_cast<std::uint8_t>(*number);
    return true;
}

bool TryParse(std::string_view text, float& value) {
    return Take(ParseFloat(text), value);
}

bool TryParse(std::string_view text, bool& value) {
    return Take(ParseBool(text), value);
}

bool TryParse(std::string_view text, std::string& value) {
    value = text;
    return true;
}

std::string FormatDecimal(float value) {
    return value == 0 ? "0" : fmt::format("{:.7G}", value);  // never "-0"
}

}  // namespace wm
