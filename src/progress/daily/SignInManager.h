#pragma once

#include <string_view>

namespace wm {

namespace SignInManager {

inline constexpr std::string_view GameFirstTodayKey = "GameFirstToday";
/// The sign-in panels write these: the number of days taken, and when the last was taken.
inline constexpr std::string_view kSevenDayIndexKey = "SevenDaySignInCurrentIndex";
inline constexpr std::string_view kSevenDayDateKey = "SevenDaySignInLastDate";
inline constexpr std::string_view kDailyIndexKey = "DailySignInCurrentIndex";
inline constexpr std::string_view kDailyDateKey = "DailySignInLastDate";

/// True at the first check of a day, once the player's level allows the pop-up.
bool forcePop();
/// Neither sign-in can be taken today.
bool isSignInToday();

}  // namespace SignInManager

/// What can be claimed in the reward centre, for its red dots.
namespace RewardCenterManager {

bool haveReward();
/// The very first call answers false and makes the coins due.
bool haveFreeCoin();
/// False for good after the seventh day.
bool canSevenDaySignIn();
bool canDailySignIn();

}  // namespace RewardCenterManager
}  // namespace wm
