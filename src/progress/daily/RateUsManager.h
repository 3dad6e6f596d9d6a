#pragma once

#include <string_view>

namespace wm {

class Object;

/// Asks for a rating after a set number of games, and later at most once a day until the player agrees.
namespace RateUsManager {

inline constexpr std::string_view RateUsTodayGameCountKey = "RateUsTodayGameCount";
inline constexpr std::string_view RateUsLastDayKey = "RateUsLastDay";

/// Begins the day's count anew when the game starts on a new day.
void InitData();
void AddTodayGameCount();
int GetTodayGameCount();
/// True when the prompt is due, which then counts as shown.
bool TakePrompt();
/// Opens the prompt over the panel `go` when it is due, or at once with `force`.
void ShowRateUs(Object& go, bool force = false);

}  // namespace RateUsManager
}  // namespace wm
