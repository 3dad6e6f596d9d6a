#pragma once

#include <string>
#include <string_view>

#include "config/language/SystemLanguage.h"
#include "config/reader/Columns.h"

namespace wm {

/// One text in every language. The two characters "\n" stand for a line break.
struct LanguageData {
    int index = 0;
    std::string key;
    std::string english, french, german, italian, japanese, korean, russian, portuguese, spanish, arabic, indonesian,
        thai, turkish, czech, chinese;
    WM_COLUMNS(index, key, english, french, german, italian, japanese, korean, russian, portuguese, spanish, arabic,
               indonesian, thai, turkish, czech, chinese)

    /// Falls back to English.
    const std::string& In(SystemLanguage language) const;
};

/// The table of all visible texts.
class LanguageC {
public:
    static void ReadForm(std::string_view formName);
    /// The text of a key, in any letter case, in the game's language. What is no key comes back as it is.
    static std::string GetLanguageText(std::string_view text);
    static bool HasKey(std::string_view text);
};

}  // namespace wm
