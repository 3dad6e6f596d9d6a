/*
 * Ties each language to its stored name and to its column in a text row through one table. A
 * search by value falls back to the table's first entry, while a search by name can come back
 * empty. A row's text is found by taking the column from the table and applying it to that row.
 */
#include "config/language/SystemLanguage.h"

#include <algorithm>
#include <array>

#include "config/language/LanguageC.h"

namespace wm {
namespace {

struct Language {
    SystemLanguage value;
    std::string_view name;
    std::string LanguageData::*column;
};

using enum SystemLanguage;
// English has to stay first, because Lookup answers with the front entry for a value that is not
// listed.
constexpr std::array kLanguages{
    Language{English, "English", &LanguageData::english},
    Language{Arabic, "Arabic", &LanguageData::arabic},
    Language{Chinese, "Chinese", &LanguageData::chinese},
    Language{Czech, "Czech", &LanguageData::czech},
    Language{French, "French", &LanguageData::french},
    Language{German, "German", &LanguageData::german},
    Language{Indonesian, "Indonesian", &LanguageData::indonesian},
    Language{Italian, "Italian", &LanguageData::italian},
    Language{Japanese, "Japanese", &LanguageData::japanese},
    Language{Korean, "Korean", &LanguageData::korean},
    Language{Portuguese, "Portuguese", &LanguageData::portuguese},
    Language{Russian, "Russian", &LanguageData::russian},
    Language{Spanish, "Spanish", &LanguageData::spanish},
    Language{Thai, "Thai", &LanguageData::thai},
    Language{Turkish, "Turkish", &LanguageData::turkish},
};

const Language& Lookup(SystemLanguage language) {
    const auto found = std::ranges::find(kLanguages, language, &Language::value);
    return found == kLanguages.end() ? kLanguages.front() : *found;
}

}  // namespace

std::string_view LanguageName(SystemLanguage language) {
    return Lookup(language).name;
}

// The match is exact, so "english" gives null where "English" gives the language.
std::optional<SystemLanguage> LanguageNamed(std::string_view name) {
    const auto found = std::ranges::find(kLanguages, name, &Language::name);
    return found == kLanguages.end() ? std::nullopt : std::optional(found->value);
}

const std::string& LanguageData::In(SystemLanguage language) const {
    const std::string& text = this->*Lookup(language).column;
    // An untranslated cell gives the English text, which may be empty as well.
    return text.empty() ? english : text;
}

}  // namespace wm
