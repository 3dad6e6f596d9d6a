#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "support/Driver.h"

namespace wm {

/// Reads what the game has written to events.jsonl since the last `Skip`.
class Journal {
public:
    explicit Journal(const Driver& game) : mFile(game.DataFolder() / "events.jsonl") {}

    void Skip() { mSkipped = Whole().size(); }
    std::string Text() const { return Whole().substr(mSkipped); }

    std::vector<nlohmann::ordered_json> Entries() const {
        std::vector<nlohmann::ordered_json> entries;
        const std::string text = Text();
        for (const std::string_view line : Split(text, '\n')) {
            if (!line.empty()) entries.push_back(nlohmann::ordered_json::parse(line));
        }
        return entries;
    }

    /// The names of one service's events, joined by spaces.
    std::string Names(std::string_view service) const {
        std::string names;
        for (const auto& entry : Entries()) {
            if (entry["service"] == service) names += entry["event"].get<std::string>() + ' ';
        }
        return std::string(Trim(names));
    }

private:
    std::string Whole() const { return ReadFile(mFile).value_or(""); }

    std::filesystem::path mFile;
    std::size_t mSkipped = 0;
};

}  // namespace wm
