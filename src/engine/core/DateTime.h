#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wm {

/// A length of time, exact to the millisecond.
struct TimeSpan {
    std::int64_t milliseconds = 0;

    static constexpr TimeSpan FromSeconds(double seconds) { return {static_cast<std::int64_t>(seconds * 1000)}; }
    static constexpr TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static constexpr TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static constexpr TimeSpan FromDays(double days) { return FromHours(days * 24); }

    constexpr double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
    constexpr double TotalHours() const { return TotalMinutes() / 60; }
    constexpr double TotalDays() const { return TotalHours() / 24; }

    /// The parts as a clock shows them; all are negative for a negative span.
    constexpr int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
    constexpr int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    constexpr int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    constexpr int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

    constexpr TimeSpan operator+(TimeSpan other) const { return {milliseconds + other.milliseconds}; }
    constexpr TimeSpan operator-(TimeSpan other) const { return {milliseconds - other.milliseconds}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A date and time as the device's clock shows it. The default is the start of 1970. `Now()` reads the clock.
struct DateTime {
    TimeSpan sinceEpoch;

    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Reads what ToString or ToDateString wrote.
    static std::optional<DateTime> Parse(std::string_view text);

    /// "2026-03-09 14:05:00", whatever the region.
    std::string ToString() const;
    /// "2026-03-09".
    std::string ToDateString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    /// Monday is 1 and Sunday 7.
    int DayOfWeek() const;
    /// The start of this day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }

    DateTime operator+(TimeSpan span) const { return {sinceEpoch + span}; }
    DateTime operator-(TimeSpan span) const { return {sinceEpoch - span}; }
    TimeSpan operator-(DateTime other) const { return sinceEpoch - other.sinceEpoch; }
    auto operator<=>(const DateTime&) const = default;
};

}  // namespace wm
