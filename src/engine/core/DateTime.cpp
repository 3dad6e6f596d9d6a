/*
 * Converts between a count of milliseconds since 1970 and calendar dates or text. The calendar
 * parts all go through the day that holds the time, and parsing checks itself by writing its
 * result out again.
 */
#include "engine/core/DateTime.h"

#include <fmt/core.h>

#include <chrono>

#include "engine/core/Text.h"

namespace wm {
namespace {

std::chrono::sys_days DayOf(DateTime time) {
    // Rounds down rather than towards zero, so that one millisecond before 1970 falls on 31
    // December 1969 and its time of day stays positive.
    return std::chrono::sys_days(
        std::chrono::floor<std::chrono::days>(std::chrono::milliseconds(time.sinceEpoch.milliseconds)));
}

std::chrono::year_month_day CalendarOf(DateTime time) {
    return DayOf(time);
}

}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
    // A day past the month's end runs on into the next: 30 February 2026 becomes 2 March. The
    // month itself must be 1 to 12.
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    return {TimeSpan::FromDays(date.time_since_epoch().count()) +
            TimeSpan::FromSeconds((hour * 60 + minute) * 60 + second)};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const auto number = [&](std::size_t at, std::size_t digits) {
        // A part that is absent or unreadable counts as 0, so a bare date means midnight.
        // "2026-03-09 14:05" also yields a time, but is refused below because ToString adds ":00".
        return at < text.size() ? ParseInt(text.substr(at, digits)).value_or(0) : 0;
    };
    const int month = number(5, 2);
    if (month < 1 || month > 12) return std::nullopt;
    // Only the text that a date writes is that date, which rules out 30 February and stray characters alike.
    const DateTime time = From(number(0, 4), month, number(8, 2), number(11, 2), number(14, 2), number(17, 2));
    if (text != time.ToString() && text != time.ToDateString()) return std::nullopt;
    return time;
}

std::string DateTime::ToString() const {
    const TimeSpan time = TimeOfDay();
    return fmt::format("{} {:02}:{:02}:{:02}", ToDateString(), time.Hours(), time.Minutes(), time.Seconds());
}

std::string DateTime::ToDateString() const {
    return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day());
}

int DateTime::Year() const {
    return static_cast<int>(CalendarOf(*this).year());
}
int DateTime::Month() const {
    return static_cast<int>(unsigned(CalendarOf(*this).month()));
}
int DateTime::Day() const {
    return static_cast<int>(unsigned(CalendarOf(*this).day()));
}
int DateTime::DayOfWeek() const {
    return static_cast<int>(std::chrono::weekday(DayOf(*this)).iso_encoding());
}
DateTime DateTime::Date() const {
    return {TimeSpan::FromDays(DayOf(*this).time_since_epoch().count())};
}

}  // namespace wm
