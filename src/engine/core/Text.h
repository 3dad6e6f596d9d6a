#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text functions that never depend on the device's region.
namespace wm {

std::string_view Trim(std::string_view text);
/// Every piece between separators, the empty ones too. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
/// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Changes the case of ASCII letters only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// A count as players read it, with its thousands apart: 37,500.
std::string GroupDigits(long long number);

/// The whole text, white space aside, must be the number. Decimals are finite and may have an exponent.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

/// The readable form of a `typeid` name.
std::string Demangle(const char* mangled);

}  // namespace wm
