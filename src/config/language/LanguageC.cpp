/*
 * Keeps the text table in one shared map from key to row. ReadForm fills it and the lookups read
 * it, so until then a key comes back as its own text. Lookups put the asked key in capitals while
 * ReadForm stores keys as written, so the table's keys must be in capitals.
 */
#include "config/language/LanguageC.h"

#include "config/reader/ReadTable.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "frame/GameMain.h"

namespace wm {
namespace {

struct Languages {
    std::unordered_map<std::string, LanguageData> rows;
};

SystemLanguage CurLanguage() {
    const GameMain* game = GameMain::Instance().Get();
    return game ? game->CurLanguage() : SystemLanguage::English;
}

}  // namespace

void LanguageC::ReadForm(std::string_view formName) {
    auto& rows = Shared<Languages>().rows;
    rows.clear();
    for (const LanguageData& row :
         ReadTable::ReadFormByResources<LanguageData>(formName).value_or(Table<LanguageData>{})) {
        // The first row of a repeated key stays, and a row without a key is skipped.
        if (!row.key.empty() && !rows.emplace(row.key, row).second) Log::Error("重复Key:{}", row.key);
    }
}

std::string LanguageC::GetLanguageText(std::string_view text) {
    const Languages& languages = Shared<Languages>();
    const auto row = languages.rows.find(ToUpper(text));
    if (row == languages.rows.end()) return std::string(text);
    return ReplaceAll(row->second.In(CurLanguage()), "\\n", "\n");
}

bool LanguageC::HasKey(std::string_view text) {
    return Shared<Languages>().rows.contains(ToUpper(text));
}

}  // namespace wm
