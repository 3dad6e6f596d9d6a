/*
 * Looks through the packaged tables for rows at which the reader would stop, and words each fault
 * for whoever edits the source. FindFaults goes over the files in order, skips the key-value ones,
 * and asks FaultOf for the first fault of each; SourceOf names the place to mend. The result is
 * worked out once and then shared.
 */
#include "support/TableFaults.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "config/reader/TextValues.h"
#include "engine/core/Files.h"
#include "engine/host/DesktopHost.h"

namespace wm {
namespace {

/// These hold one record, a key and a value a line, and have neither header nor ids.
constexpr std::array<std::string_view, 3> kKeyValueTables = {"baseConfigForm", "constConfigInfo", "ExConfigForm"};

std::string SourceOf(const std::string& table) {
    return table == "Language" ? "the table Language (made from assets/text/)"
                               : fmt::format("the table {} (assets/tables/{}.tsv)", table, table);
}

/// The first line of a table with a header that the reader refuses, by the rules that end a table.
std::optional<std::string> FaultOf(std::string_view text) {
    // Rows are split at '\r'; with "\n" gone, the next row's id does not begin with a line break.
    const std::string withoutFeeds = Without(text, "\n");
    std::size_t headerCells = 0;
    std::map<int, int> lineOfId;
    int number = 0;
    for (std::string_view line : Split(withoutFeeds, '\r')) {
        ++number;
        const std::vector<std::string_view> cells = Split(line, '\t');
        // Notes and rows without a first cell are skipped but still counted, so the number matches
        // the line in the file, and they may stand above the header.
        if (cells.front().empty() || cells.front().starts_with('#')) continue;
        if (headerCells == 0) {
            headerCells = cells.size();
            continue;
        }
        const auto fault = [number](const std::string& rule) {
            return fmt::format("line {}: {}. The reader ends the table there, and that row and all after it are lost",
                               number, rule);
        };
        int id = 0;
        if (!TryParse(cells.front(), id)) {
            return fault(
                fmt::format("the first cell, \"{}\", must be the row's id, a whole number (a note begins "
                            "with #)",
                            cells.front()));
        }
        // A shorter row passes: under a header of 5 cells, 4 are fine and 6 are a fault.
        if (cells.size() > headerCells) {
            return fault(
                fmt::format("the row has {} cells, more than the {} of the header", cells.size(), headerCells));
        }
        if (const auto [first, isNew] = lineOfId.emplace(id, number); !isNew) {
            return fault(fmt::format("the id {} stands on line {} already, and each row needs an id of its own", id,
                                     first->second));
        }
    }
    return std::nullopt;
}

std::vector<std::string> FindFaults() {
    std::vector<std::string> faults;
    const std::filesystem::path folder = FindResourceFolder() / "Form";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    // A directory is listed in no set order; sorting keeps the report the same everywhere.
    std::ranges::sort(files);
    for (const std::filesystem::path& file : files) {
        const std::string table = file.stem().string();
        if (std::ranges::find(kKeyValueTables, table) != kKeyValueTables.end()) continue;
        if (const auto fault = FaultOf(ReadFile(file).value_or(""))) {
            faults.push_back(fmt::format("In {}, {}", SourceOf(table), *fault));
        }
    }
    return faults;
}

}  // namespace

const std::vector<std::string>& FaultsOfPackagedTables() {
    static const std::vector<std::string> faults = FindFaults();
    return faults;
}

}  // namespace wm
