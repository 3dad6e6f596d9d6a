#pragma once

#include <optional>
#include <string_view>

namespace wm {

/// The languages that the game speaks. The profile stores the member's name.
enum class SystemLanguage {
    Arabic = 1,
    Chinese = 6,
    Czech = 7,
    English = 10,
    French = 14,
    German = 15,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Portuguese = 28,
    Russian = 30,
    Spanish = 34,
    Thai = 36,
    Turkish = 37,
};

std::string_view LanguageName(SystemLanguage language);
std::optional<SystemLanguage> LanguageNamed(std::string_view name);

}  // namespace wm
