/*
 * Passes lookups on to LanguageC, fills formats with the fmt library, and keeps one shared text
 * builder that callers append to piece by piece.
 */
#include "config/language/StrUtil.h"

#include <fmt/format.h>

#include "config/language/LanguageC.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace wm::StrUtil {
namespace {

struct Builder {
    std::string text;
};

}  // namespace

std::string GetText(std::string_view text) {
    return LanguageC::GetLanguageText(text);
}

std::string FormatArguments(std::string_view format, fmt::format_args args) {
    try {
        return fmt::vformat(format, args);
    } catch (const fmt::format_error& error) {
        Log::Error("The text \"{}\" cannot be filled: {}", format, error.what());
        return std::string(format);
    }
}

// The reference leads to the shared text itself, so the next clear or append changes what an
// earlier caller still holds.
std::string& StringAppend(std::string_view value, bool isClear) {
    if (isClear) ClearSb();
    return Shared<Builder>().text.append(value);
}

void ClearSb() {
    Shared<Builder>().text.clear();
}

}  // namespace wm::StrUtil
