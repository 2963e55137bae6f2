#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fh {

/// A length of wall-clock time.
struct TimeSpan {
    std::int64_t milliseconds = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
    double TotalHours() const { return TotalSeconds() / 3600; }

    // The parts of the span, each truncated toward zero.
    int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
    int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

    auto operator<=>(const TimeSpan&) const = default;
};

/// A local date and time without a zone. The default is the earliest one, the start of year 1.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads "2027-01-04T09:00:00"; a fraction of a second is kept, a zone is ignored.
    static std::optional<DateTime> Parse(std::string_view text);

    /// "2027-01-04T09:00:00", to whole seconds.
    std::string ToString() const;
    /// "2027-01-04T09:00:00.2500000".
    std::string ToRoundTripString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    /// From 1.
    int DayOfYear() const;
    /// Sunday is 0.
    int DayOfWeek() const;
    /// The midnight that began this day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return *this - Date(); }

    DateTime operator+(TimeSpan span) const;
    TimeSpan operator-(const DateTime& other) const { return {_milliseconds - other._milliseconds}; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _milliseconds = 0;
};

/// The device's local time, or a scripted one that advances with the frame clock.
namespace WallClock {

DateTime Now();

/// From now on the time is `time` plus the real time of the frames that follow.
void Set(DateTime time);

} // namespace WallClock

} // namespace fh
