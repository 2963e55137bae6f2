/*
 * Keeps calendar time as milliseconds since the start of year 1, without a time zone, and converts
 * it to and from dates and text. Calendar fields are worked out from that count on request through
 * `CalendarDay`. `WallClock` reads the system's local time until `Set` scripts a start; from then
 * on it follows the real frame clock, until a reset.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Math.h"
#include "engine/core/Reset.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <ctime>

namespace fh {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kDay = 86'400'000;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// The last millisecond of year 9999, the upper bound of sums.
constexpr std::int64_t kLatest = (chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count() * kDay - 1;

chrono::year_month_day CalendarDay(int year, int month, int day) {
    return chrono::year(year) / month / day;
}

chrono::year_month_day CalendarDay(std::int64_t milliseconds) {
    return kFirstDay + chrono::days(milliseconds / kDay);
}

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

// Expects the caller to have checked that the range lies within the text and holds digits.
int NumberAt(std::string_view text, std::size_t start, std::size_t length) {
    int value = 0;
    std::from_chars(text.data() + start, text.data() + start + length, value);
    return value;
}

/// The time at which the frame clock read 0.
std::optional<DateTime> scriptedStart;
const OnReset kReset([] { scriptedStart.reset(); });

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Rounds to the nearest millisecond, so 0.0016 s gives 2. The clamp keeps such a span small
    // enough to add to a date without overflow.
    constexpr auto kLongest = static_cast<double>(kLatest);
    return {Saturate<std::int64_t>(std::clamp(std::round(seconds * 1000), -kLongest, kLongest))};
}

// Checks nothing; `Parse` validates the fields before it calls this.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : _milliseconds((chrono::sys_days(CalendarDay(year, month, day)) - kFirstDay).count() * kDay +
                    ((hour * 60LL + minute) * 60 + second) * 1000) {}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    constexpr std::string_view kShape = "0000-00-00T00:00:00";
    const auto fits = [](char shape, char letter) { return shape == '0' ? IsDigit(letter) : shape == letter; };
    // A 0 in the shape stands for any digit. The length is tested first because `std::equal` reads
    // as many letters as the shape has.
    if (text.size() < kShape.size() || !std::equal(kShape.begin(), kShape.end(), text.begin(), fits))
        return std::nullopt;

    const int year = NumberAt(text, 0, 4);
    const int month = NumberAt(text, 5, 2);
    const int day = NumberAt(text, 8, 2);
    const int hour = NumberAt(text, 11, 2);
    const int minute = NumberAt(text, 14, 2);
    const int second = NumberAt(text, 17, 2);
    // `ok()` rejects days such as 30 February but accepts year 0, hence the separate test.
    if (year < 1 || !CalendarDay(year, month, day).ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;

    DateTime time(year, month, day, hour, minute, second);
    std::size_t next = kShape.size();
    if (next < text.size() && text[next] == '.') {
        // The weight runs 100, 10, 1, then 0, so digits after the third add nothing: ".1234567"
        // gives 123 ms.
        for (int weight = 100; ++next < text.size() && IsDigit(text[next]); weight /= 10)
            time._milliseconds += (text[next] - '0') * weight;
    }
    // A zone mark may follow, but it is not applied: "10:00:00+02:00" stays 10:00.
    if (next < text.size() && std::string_view("Z+-").find(text[next]) == std::string_view::npos)
        return std::nullopt;
    return time;
}

std::string DateTime::ToString() const {
    const TimeSpan time = TimeOfDay();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(), time.Minutes(),
                       time.Seconds());
}

std::string DateTime::ToRoundTripString() const {
    // Writes seven decimals, the last four zero: 5 ms becomes ".0050000", which `Parse` reads
    // back.
    return fmt::format("{}.{:03}0000", ToString(), _milliseconds % 1000);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(_milliseconds).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_milliseconds).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_milliseconds).day()));
}

int DateTime::DayOfYear() const {
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

int DateTime::DayOfWeek() const {
    // Sunday is 0 and Saturday 6.
    return static_cast<int>(chrono::weekday(CalendarDay(_milliseconds)).c_encoding());
}

DateTime DateTime::Date() const {
    return *this + TimeSpan{-(_milliseconds % kDay)};
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // Sums stop at either end of the range instead of leaving it.
    sum._milliseconds = std::clamp<std::int64_t>(_milliseconds + span.milliseconds, 0, kLatest);
    return sum;
}

DateTime WallClock::Now() {
    if (scriptedStart)
        return *scriptedStart + TimeSpan::FromSeconds(Time::Now(Clock::Real));

    const auto now = chrono::system_clock::now();
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // `std::tm` holds whole seconds, so the milliseconds are taken from the system clock and added
    // afterwards.
    const auto fraction = chrono::duration_cast<chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec) +
           TimeSpan{fraction};
}

void WallClock::Set(DateTime time) {
    // Subtracts the present clock reading so that `Now` returns `time` at this moment: set to
    // 12:00:00 at reading 40 s, the start is 11:59:20, and at 50 s `Now` gives 12:00:10.
    scriptedStart = time + TimeSpan::FromSeconds(-Time::Now(Clock::Real));
}

} // namespace fh
