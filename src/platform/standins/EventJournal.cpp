/*
 * Appends reported events to a file as lines of JSON. Write masks the ids, converts each value by
 * its type, lets MakeRoom start a new file if the line would not fit, and then appends and
 * flushes. The file's length is read once at the start and counted in mSize from then on.
 */
#include "platform/standins/EventJournal.h"

#include <nlohmann/json.hpp>

#include "engine/scene/World.h"
#include "net/account/MaskId.h"

namespace wm {
namespace {

using Json = nlohmann::ordered_json;

/// Some events have an id as a value, and some as a key.
std::string WithoutIds(const std::string& text) {
    const bool isId = text == GetPrefs().GetString("uid") || text == GetPrefs().GetString("PcAfid");
    return isId ? MaskId(text) : text;
}

struct ToJson {
    Json operator()(int number) const { return number; }
    Json operator()(float number) const { return number; }
    Json operator()(const std::string& text) const { return WithoutIds(text); }
    Json operator()(DateTime time) const { return time.ToString(); }
};

}  // namespace

// The path must be declared before the stream in the class, because members are initialised in
// that order and the stream opens the path.
EventJournal::EventJournal() : mPath(World::Current().DataFolder() / "events.jsonl"), mFile(mPath, std::ios::app) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(mPath, error);
    if (!error) mSize = size;
}

void EventJournal::Write(std::string_view service, std::string_view event, const Properties& properties) {
    Json values = Json::object();
    for (const auto& [key, value] : properties) values[WithoutIds(key)] = std::visit(ToJson(), value);
    const Json entry{{"time", Now().ToString()}, {"service", service}, {"event", event}, {"properties", values}};
    // An indent of -1 keeps the entry on one line, and the replace handler stops invalid UTF-8
    // from throwing.
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

    MakeRoom(line.size());
    // A stream that has failed refuses all further output, so without this one failed write would
    // lose every later line.
    mFile.clear();
    mFile << line << std::flush;
    mSize += line.size();
}

void EventJournal::MakeRoom(std::size_t size) {
    if (mSize + size <= kMaxFileSize) return;
    mFile.close();
    std::error_code ignored;
    std::filesystem::rename(mPath, mPath.parent_path() / "events.1.jsonl", ignored);
    // Truncating keeps the size limit even if the rename failed and the old file is still there.
    mFile.open(mPath, std::ios::trunc);
    mSize = 0;
}

}  // namespace wm
