#include "progress/profile/Stored.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace wm::Stored {

bool Flag(std::string_view key, bool absent) {
    return GetPrefs().GetString(key, absent ? "true" : "false") == "true";
}

void SetFlag(std::string_view key, bool value) {
    GetPrefs().SetString(key, value ? "true" : "false");
}

int Number(std::string_view key, int absent, int least, int most) {
    const Prefs::Values& values = GetPrefs().All();
    const auto found = values.find(key);
    if (found == values.end()) return absent;
    // What is no int at all (a text, a fraction, a number too large for an int) is as garbled as one out of range.
    const int* number = std::get_if<int>(&found->second);
    if (number && *number >= least && *number <= most) return *number;
    ReportGarbled(key);
    GetPrefs().Erase(key);
    return absent;
}

std::optional<DateTime> Date(std::string_view key) {
    const std::string text = GetPrefs().GetString(key);
    if (text.empty()) return std::nullopt;
    const auto date = DateTime::Parse(text);
    if (!date) {
        ReportGarbled(key);
        GetPrefs().Erase(key);  // some dates are asked for every second
    }
    return date;
}

void SetDate(std::string_view key, DateTime time) {
    GetPrefs().SetString(key, time.ToString());
}

bool IsNewDaySince(std::optional<DateTime> last) {
    return !last || last->Date() < Now().Date();
}

void ReportGarbled(std::string_view key) {
    Log::Error("The profile's value \"{}\" is garbled and counts as absent", key);
}

}  // namespace wm::Stored
