#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

namespace wm {

/// Days and countdowns by the device's local clock.
namespace TimeTool {

DateTime GetNowTime();
bool isSameDay(DateTime firstDay, DateTime secondDay);
/// Whether a new day has begun since a stored date. True for none or an unreadable one; false if the clock was turned
/// back.
bool NotTodayDayAndNotBack(std::string_view timeString);
/// "01:01:01" for 3661; whole days are dropped.
std::string GetTimeString(double seconds);
std::string formatTimeString(int time);
/// Today at 00:30.
DateTime GetFutureTime();
int GetLeadTime(DateTime d1, DateTime d2);

}  // namespace TimeTool

/// Time stamps and calendar arithmetic.
namespace TimeUtil {

DateTime GetNowDateTime();
int GetNowUnixTime();
int DateTime2Unix(DateTime time);
/// Empty when the text is no number of seconds.
std::optional<DateTime> Unix2DateTime(std::string_view timeStamp);
std::string TwoChar(int n);
std::string GetDateFirst(DateTime date);
std::string GetDateLast(DateTime date);
bool isToday(std::string_view timeStamp);
int GetCurrentDayOfWeek();
DateTime GetCurrentMonday();
DateTime GetCurrentSunday();
/// In the unit "year", "month", "day", "hour", "minute" or "second"; 0 for any other.
double GetDateDiff(std::string_view howtocompare, DateTime startDate, DateTime endDate);

}  // namespace TimeUtil
}  // namespace wm
