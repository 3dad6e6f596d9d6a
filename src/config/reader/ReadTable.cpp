/*
 * Fetches the text of a table from its source and reports when there is none. An absent text
 * travels on as null, so the parsing step can give up without asking why. Filled adds the rule
 * that empty text counts as none; PackagedText and FileText do not apply it themselves.
 */
#include "config/reader/ReadTable.h"

#include "config/GameCryptography.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace wm {
namespace {

ReadTable::Text Filled(ReadTable::Text text, std::string_view complaint) {
    // Null was logged where the text was fetched, so only empty text is reported here.
    if (!text || !text->empty()) return text;
    Log::Error(complaint);
    return std::nullopt;
}

}  // namespace

ReadTable::Text ReadTable::ReadFormData_txt(const Path& path) {
    return Filled(FileText(path, kNoFile), "表内数据为空：  " + path.string());
}

void ReadTable::ReadFormConstData(std::string_view name, std::map<std::string, std::string>& values) {
    for (const ReadBase::Line& line : ReadBase::SplitLines(PackagedText(name).value_or(""))) {
        // An entry that `values` already holds is kept, so the first of two equal keys wins.
        if (line.size() > 1) values.emplace(line[0], line[1]);
    }
}

ReadTable::Text ReadTable::PackagedText(std::string_view name) {
    Text text = GetResources().Read(fmt::format("Form/{}.txt", name));
    if (!text) Log::Error("查无此表：  Form/{}", name);
    return text;
}

ReadTable::Text ReadTable::FileText(const Path& path, std::string_view missing) {
    Text text = ReadFile(path);
    if (!text) Log::Error("{}{}", missing, path.string());
    return text;
}

ReadTable::Text ReadTable::StoredText(std::string_view key) {
    return Filled(GetPrefs().GetString(key), fmt::format("表内数据为空：  {}", key));
}

ReadTable::Text ReadTable::GivenText(std::string_view text) {
    return Filled(std::string(text), "转换字符串为空！");
}

ReadTable::Text ReadTable::Decrypted(const Text& cipherText, std::string_view key, const TextCallback& callback) {
    if (!cipherText) return std::nullopt;
    Text text = GameCryptography::ConductDecrypt(*cipherText, key);
    if (!text) Log::Error("A downloaded table is damaged or has another key");
    // The callback gets the plain text before it is parsed, so it may be given a table that is
    // refused afterwards.
    if (text && callback) callback(*text);
    return text;
}

bool ReadTable::Accepts(const ReadBase& reader, std::string_view name, Faults faults) {
    if (faults == Faults::Tolerate || reader.IsSound()) return true;
    Log::Error("{} has faults or no content, and is not used", name);
    return false;
}

}  // namespace wm
