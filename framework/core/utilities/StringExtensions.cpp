/*
 * Cuts, searches, quotes and renames text, and formats times by a pattern without asking the
 * system's locale. The time formatter splits its pattern into runs of one letter and quoted
 * pieces, and PartOf turns each run into text, with the run's length as the width. Truncate counts
 * UTF-8 characters through OffsetAfter, while the other functions work on bytes.
 */
#include "framework/core/utilities/StringExtensions.h"

#include "engine/core/Text.h"

#include <fmt/format.h>

namespace fh::StringExtensions {
namespace {

/// Where the character after the first `count` begins, or the text's size.
std::size_t OffsetAfter(std::string_view text, int count) {
    // In UTF-8 the bytes 10xxxxxx continue a character. Only the other bytes use up `count`, so a
    // cut never falls inside a character.
    const auto continuesCharacter = [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; };
    std::size_t offset = 0;
    for (; offset < text.size(); ++offset) {
        // For a two-byte letter followed by "a" and a count of 1, the first byte lowers the count
        // to 0, the second is skipped, and the loop stops at offset 2.
        if (!continuesCharacter(text[offset]) && count-- <= 0)
            break;
    }
    return offset;
}

// The width is a minimum: 7 in width 2 gives "07", but 2024 in width 3 stays "2024".
std::string Padded(int number, std::size_t width) {
    return fmt::format("{:0{}}", number, width);
}

/// Three letters ask for the name's start, more for all of it.
std::string Named(std::string_view names, int index, std::size_t width) {
    return std::string(Text::Split(names).at(static_cast<std::size_t>(index)).substr(0, width == 3 ? 3 : names.size()));
}

std::string PartOf(DateTime time, TimeSpan offset, char letter, std::size_t width) {
    constexpr std::string_view kMonths =
        "January February March April May June July August September October November December";
    constexpr std::string_view kDays = "Sunday Monday Tuesday Wednesday Thursday Friday Saturday";
    const TimeSpan clock = time.TimeOfDay();
    switch (letter) {
    case 'y':
        return Padded(width <= 2 ? time.Year() % 100 : time.Year(), width);
    case 'M':
        return width <= 2 ? Padded(time.Month(), width) : Named(kMonths, time.Month() - 1, width);
    case 'd':
        return width <= 2 ? Padded(time.Day(), width) : Named(kDays, time.DayOfWeek(), width);
    case 'H':
        return Padded(clock.Hours(), width);
    case 'h':
        // Maps 0 to 12, 12 to 12 and 13 to 1: (13 + 11) % 12 + 1 = 1.
        return Padded((clock.Hours() + 11) % 12 + 1, width);
    case 'm':
        return Padded(clock.Minutes(), width);
    case 's':
        return Padded(clock.Seconds(), width);
    case 'f':
        // Seven digits, of which the run keeps the first ones: 7 milliseconds are "0070000", so
        // "fff" gives "007".
        return fmt::format("{:03}0000", clock.milliseconds % 1000).substr(0, width);
    case 't':
        return std::string(clock.Hours() < 12 ? "AM" : "PM").substr(0, width);
    case 'z':
        // The sign comes from the whole offset, so the parts are made absolute. Minutes appear
        // from a run of three on, as in "+05:30".
        return (offset.milliseconds < 0 ? "-" : "+") +
               Padded(std::abs(offset.Hours()), std::min<std::size_t>(width, 2)) +
               (width > 2 ? ":" + Padded(std::abs(offset.Minutes()), 2) : "");
    default:
        return std::string(width, letter);
    }
}

} // namespace

std::string Truncate(std::string_view str, int length, bool ellipsis) {
    if (OffsetAfter(str, length) == str.size())
        return std::string(str);
    const std::string_view ending = ellipsis ? Ellipsis : "";
    // The ellipsis takes its share of the length: "abcdef" cut to 5 gives "ab...".
    return std::string(str.substr(0, OffsetAfter(str, length - static_cast<int>(ending.size())))).append(ending);
}

bool ContainsIgnoreCase(std::string_view str, std::string_view arg) {
    return Text::ToLower(str).find(Text::ToLower(arg)) != std::string::npos;
}

std::string Quoted(std::string_view text) {
    return fmt::format("\"{}\"", text);
}

std::string CamelCaseToSnakeCase(std::string_view text) {
    if (text.size() < 2)
        return std::string(text);
    std::string snake;
    for (const char letter : text) {
        // Every capital but the first letter gets its own underscore, so "UIPanel" gives
        // "u_i_panel". Lowering has to wait until the end, because the capitals mark the breaks.
        if (!snake.empty() && letter >= 'A' && letter <= 'Z')
            snake += '_';
        snake += letter;
    }
    return Text::ToLower(snake);
}

std::string ToStringInvariantCulture(DateTime time, std::string_view format) {
    return ToStringInvariantCulture(time, {}, format);
}

std::string ToStringInvariantCulture(DateTime time, TimeSpan offset, std::string_view format) {
    std::string text;
    while (!format.empty()) {
        const bool quoted = format.front() == '\'';
        // For a quoted piece this is the index of the closing quote, otherwise the length of the
        // run. A quote left open runs to the end of the pattern, since `min` replaces npos by the
        // size.
        const std::size_t end =
            std::min(quoted ? format.find('\'', 1) : format.find_first_not_of(format.front()), format.size());
        text += quoted ? std::string(format.substr(1, end - 1)) : PartOf(time, offset, format.front(), end);
        // A quoted piece also drops its closing quote: for "'at' HH", `end` is 3 and four
        // characters go.
        format.remove_prefix(std::min(end + quoted, format.size()));
    }
    return text;
}

} // namespace fh::StringExtensions
