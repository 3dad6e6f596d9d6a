#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Text.h"

/// The text forms shared by tables, stage files and the profile. None depends on the device's region.
namespace wm {

/// The parts that are not empty.
std::vector<std::string_view> SplitFilled(std::string_view text, char separator);
/// `text` less every one of `characters`.
std::string Without(std::string_view text, std::string_view characters);

/// Each leaves `value` alone and answers false when the text is not of its type. Blanks around it are allowed.
bool TryParse(std::string_view text, int& value);
bool TryParse(std::string_view text, std::uint8_t& value);
bool TryParse(std::string_view text, float& value);
bool TryParse(std::string_view text, bool& value);
bool TryParse(std::string_view text, std::string& value);

/// Reads exactly one part into each value, as "3_21001" into a type and an id.
template <class... T>
bool ParseParts(std::string_view text, char separator, T&... values) {
    const auto parts = Split(text, separator);
    auto part = parts.begin();
    return parts.size() == sizeof...(T) && (TryParse(*part++, values) && ...);
}

/// At most seven significant digits: 0.5, 359.9999, 1E-05.
std::string FormatDecimal(float value);

}  // namespace wm
