/*
 * Trims, splits, replaces and converts text; Trim and Split return views into the caller's
 * characters, which must outlive them.
 */
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace fh::Text {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at the start forever, so it leaves the text unchanged. Inserted
    // text is not searched again: replacing "aa" by "b" in "aaa" gives "ba".
    while (!from.empty()) {
        const std::size_t found = text.find(from);
        if (found == std::string_view::npos)
            break;
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (const std::string_view piece = Trim(text.substr(start, end - start)); !piece.empty())
            pieces.push_back(piece);
        // Skips the separator. In "a, b" the pieces start at 0, 2 and 3; the one at 2 is empty and
        // dropped.
        start = end + 1;
    }
    return pieces;
}

std::optional<double> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus sign but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: "5px" fails, as do empty text, "inf" and "1e999".
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string FromFloat(float value) {
    return value == 0 ? "0" : fmt::format("{}", value);
}

double Widen(float value) {
    // Infinity and NaN do not parse, so they take the plain conversion.
    return ParseNumber(FromFloat(value)).value_or(value);
}

} // namespace fh::Text
