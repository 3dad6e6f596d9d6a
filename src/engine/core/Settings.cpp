/*
 * Reads flat name = value text into a table of settings and guards later changes to it. The
 * constructor appends an entry per line and fixes its kind, while Override sends its lines through
 * Set, which accepts known names only and checks the value against the kind fixed by the defaults.
 * Values stay text and are parsed again at each read. Errors found while reading a text carry its
 * source and line number.
 */
#include "engine/core/Settings.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/Text.h"

namespace wm {
namespace {

Settings::Entry ParseLine(std::string_view line, std::string_view help) {
    const std::size_t equals = line.find('=');
    if (equals == line.npos) throw std::runtime_error("expected name = value");
    Settings::Entry entry{std::string(Trim(line.substr(0, equals))), "", std::string(help), Settings::Kind::Text};
    const std::string_view value = Trim(line.substr(equals + 1));
    if (value.starts_with('"') || value.starts_with('\'')) {
        // Searches from index 1 for the same quote that opened the value, so a # or the other
        // quote inside is kept.
        const std::size_t end = value.find(value.front(), 1);
        if (end == value.npos) throw std::runtime_error("the quotes are not closed");
        entry.value = value.substr(1, end - 1);
    } else {
        // An unquoted value ends at a #: `7 # loud` gives "7", an Integer.
        entry.value = Trim(value.substr(0, value.find('#')));
        entry.kind = ParseBool(entry.value) ? Settings::Kind::Flag : Settings::Kind::Integer;
    }
    return entry;
}

template <class Visit>
void ForEachEntry(std::string_view toml, std::string_view source, Visit visit) {
    std::string_view comment;
    int number = 0;
    for (std::string_view line : Split(toml, '\n')) {
        ++number;
        line = Trim(line);
        // The last comment line stays as help for the entries after it until another replaces it.
        if (line.starts_with('#')) comment = Trim(line.substr(1));
        if (line.empty() || line.starts_with('#')) continue;
        try {
            visit(ParseLine(line, comment));
        } catch (const std::runtime_error& error) {
            // Also catches what Set throws through `visit`. Entries visited before the bad line
            // keep their new values.
            throw std::runtime_error(fmt::format("{}:{}: {}", source, number, error.what()));
        }
    }
}

}  // namespace

Settings::Settings(std::string_view defaults) {
    ForEachEntry(defaults, "settings.toml", [this](Entry entry) { mEntries.push_back(std::move(entry)); });
}

void Settings::Override(std::string_view toml, std::string_view source) {
    ForEachEntry(toml, source, [this](const Entry& entry) { Set(entry.name, entry.value); });
}

void Settings::Set(std::string_view name, std::string_view value) {
    Entry& entry = mEntries[IndexOf(name)];
    // The kind comes from the defaults, not from the overriding line, so a quoted "7" still fits
    // an Integer.
    if (entry.kind == Kind::Flag && !ParseBool(value)) {
        throw std::runtime_error(fmt::format("{} takes true or false, not \"{}\"", name, value));
    }
    if (entry.kind == Kind::Integer && !ParseInt(value)) {
        throw std::runtime_error(fmt::format("{} takes a whole number, not \"{}\"", name, value));
    }
    entry.value = value;
}

const std::string& Settings::Text(std::string_view name) const {
    return mEntries[IndexOf(name)].value;
}
bool Settings::Flag(std::string_view name) const {
    return ParseBool(Text(name)).value_or(false);
}
int Settings::Int(std::string_view name) const {
    return ParseInt(Text(name)).value_or(0);
}

std::size_t Settings::IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        if (mEntries[i].name == name) return i;
    }
    throw std::runtime_error(fmt::format("there is no setting \"{}\"", name));
}

}  // namespace wm
