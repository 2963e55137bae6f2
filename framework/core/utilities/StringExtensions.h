#pragma once

#include "engine/core/DateTime.h"

#include <string>
#include <string_view>

namespace fh::StringExtensions {

inline constexpr std::string_view Ellipsis = "...";

inline bool StartsWithFast(std::string_view a, std::string_view b) {
    return a.starts_with(b);
}

inline bool EndsWithFast(std::string_view a, std::string_view b) {
    return a.ends_with(b);
}

inline bool IsNullOrEmpty(std::string_view text) {
    return text.empty();
}

/// To `length` characters, the ellipsis included.
std::string Truncate(std::string_view str, int length, bool ellipsis = false);
bool ContainsIgnoreCase(std::string_view str, std::string_view arg);
std::string Quoted(std::string_view text);
/// "PlayerLevelUp" gives "player_level_up".
std::string CamelCaseToSnakeCase(std::string_view text);

/// In a pattern, runs of y, M, d, H, h, m, s, f, t and z stand for the parts of the time; quotes keep other letters.
std::string ToStringInvariantCulture(DateTime time, std::string_view format = "MM/dd/yyyy HH:mm:ss");
std::string ToStringInvariantCulture(DateTime time, TimeSpan offset, std::string_view format);

} // namespace fh::StringExtensions
