#pragma once

#include <filesystem>
#include <fstream>

#include "platform/services/Reporting.h"

namespace wm {

/// `events.jsonl` in the data folder: one line of JSON for everything that would be reported to an outside service.
/// A full file becomes `events.1.jsonl`, in place of the one before. The account and device ids are masked.
class EventJournal {
public:
    static constexpr std::size_t kMaxFileSize = 512 * 1024;

    EventJournal();

    /// A line that cannot be written is lost; the game never depends on one.
    void Write(std::string_view service, std::string_view event, const Properties& properties);

private:
    void MakeRoom(std::size_t size);

    std::filesystem::path mPath;
    std::ofstream mFile;
    std::uintmax_t mSize = 0;
};

}  // namespace wm
