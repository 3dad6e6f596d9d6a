/*
 * Answers calendar questions, formats clock times and converts between Unix seconds and local
 * time. A DateTime here holds local time, so the host's UTC offset is subtracted on the way to a
 * stamp and added on the way back. Both namespaces share the same helpers, such as TwoChar for
 * padding and isSameDay for comparing dates.
 */
#include "frame/util/TimeTool.h"

#include <fmt/core.h>

#include "engine/core/Text.h"
#include "engine/scene/World.h"

namespace wm {
namespace {

std::string ClockText(TimeSpan span) {
    return fmt::format("{}:{}:{}", TimeUtil::TwoChar(span.Hours()), TimeUtil::TwoChar(span.Minutes()),
                       TimeUtil::TwoChar(span.Seconds()));
}

TimeSpan UtcOffset() {
    return World::Current().GetHost().UtcOffset();
}

}  // namespace

DateTime TimeTool::GetNowTime() {
    return Now();
}
bool TimeTool::isSameDay(DateTime firstDay, DateTime secondDay) {
    return firstDay.Date() == secondDay.Date();
}

bool TimeTool::NotTodayDayAndNotBack(std::string_view timeString) {
    const std::optional<DateTime> stored = DateTime::Parse(timeString);
    return !stored || stored->Date() < Now().Date();
}

std::string TimeTool::GetTimeString(double seconds) {
    // A countdown that has run out stays at 00:00:00 instead of going negative.
    return ClockText(TimeSpan::FromSeconds(std::max(seconds, 0.0)));
}
std::string TimeTool::formatTimeString(int time) {
    return TimeUtil::TwoChar(time);
}
DateTime TimeTool::GetFutureTime() {
    return Now().Date() + TimeSpan::FromMinutes(30);
}
int TimeTool::GetLeadTime(DateTime d1, DateTime d2) {
    // Positive when d1 is the later, the reverse of GetDateDiff, which takes the start first.
    return (d1 - d2).Days();
}

DateTime TimeUtil::GetNowDateTime() {
    return Now();
}
int TimeUtil::GetNowUnixTime() {
    return DateTime2Unix(Now());
}
int TimeUtil::DateTime2Unix(DateTime time) {
    // At two hours ahead of UTC, 02:00 local on 1 January 1970 gives 0. The division drops the
    // milliseconds.
    return static_cast<int>((time.sinceEpoch - UtcOffset()).milliseconds / 1000);
}

std::optional<DateTime> TimeUtil::Unix2DateTime(std::string_view timeStamp) {
    constexpr std::int64_t kEndOfYear9999 = 253'402'300'799;
    const std::optional<std::int64_t> seconds = ParseInt64(timeStamp);
    // Checked before the conversion. A stamp in milliseconds, such as 1,700,000,000,000, is over
    // the limit and gives an empty result.
    if (!seconds || *seconds < 0 || *seconds > kEndOfYear9999) return std::nullopt;
    return DateTime{TimeSpan::FromSeconds(static_cast<double>(*seconds)) + UtcOffset()};
}

std::string TimeUtil::TwoChar(int n) {
    return fmt::format("{:02}", n);
}
std::string TimeUtil::GetDateFirst(DateTime date) {
    return fmt::format("{}-{}-{}", date.Year(), TwoChar(date.Month()), TwoChar(date.Day()));
}
std::string TimeUtil::GetDateLast(DateTime date) {
    return ClockText(date.TimeOfDay());
}

bool TimeUtil::isToday(std::string_view timeStamp) {
    const std::optional<DateTime> date = Unix2DateTime(timeStamp);
    // An unreadable stamp is not today.
    return date && TimeTool::isSameDay(*date, Now());
}

int TimeUtil::GetCurrentDayOfWeek() {
    return Now().DayOfWeek();
}
DateTime TimeUtil::GetCurrentMonday() {
    // Midnight of that day: on weekday 3 it steps back 2 days.
    return Now().Date() + TimeSpan::FromDays(1 - GetCurrentDayOfWeek());
}
DateTime TimeUtil::GetCurrentSunday() {
    return GetCurrentMonday() + TimeSpan::FromDays(6);
}

double TimeUtil::GetDateDiff(std::string_view howtocompare, DateTime startDate, DateTime endDate) {
    const TimeSpan span = endDate - startDate;
    const std::string unit = ToLower(howtocompare);
    // A year counts as 365 days and a month as a twelfth of that, with fractions kept: 73 days are
    // 0.2 years or 2.4 months.
    if (unit == "year") return span.TotalDays() / 365;
    if (unit == "month") return span.TotalDays() / 365 * 12;
    if (unit == "day") return span.TotalDays();
    if (unit == "hour") return span.TotalHours();
    if (unit == "minute") return span.TotalMinutes();
    return unit == "second" ? span.TotalSeconds() : 0;
}

}  // namespace wm
