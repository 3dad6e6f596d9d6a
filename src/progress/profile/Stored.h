#pragma once

#include <optional>
#include <string_view>

#include "engine/core/DateTime.h"

/// The forms that the profile gives to values in the key-value store. What does not parse is logged and reads as
/// absent.
namespace wm::Stored {

bool Flag(std::string_view key, bool absent = false);
void SetFlag(std::string_view key, bool value);

/// Beyond what play can reach, and small enough to be added to.
inline constexpr int kLargestCount = 100'000'000;
constexpr bool IsCount(int number) {
    return number >= 0 && number <= kLargestCount;
}
/// A number outside its range is garbled.
int Number(std::string_view key, int absent, int least, int most);
inline int Count(std::string_view key, int absent = 0) {
    return Number(key, absent, 0, kLargestCount);
}

std::optional<DateTime> Date(std::string_view key);
void SetDate(std::string_view key, DateTime time);

/// A day other than that of `last` has begun. A clock that was turned back begins none.
bool IsNewDaySince(std::optional<DateTime> last);

void ReportGarbled(std::string_view key);

}  // namespace wm::Stored
