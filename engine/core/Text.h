#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fh {

/// Small text helpers. None of them depends on the locale.
namespace Text {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The trimmed, non-empty pieces between any of `separators`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators = " ,\t\r\n");

std::optional<double> ParseNumber(std::string_view text);

/// The shortest text that reads back as the same float: "0.8", "500"; never "-0".
std::string FromFloat(float value);

/// The double that a float's shortest text reads as: 0.8f gives 0.8, not 0.800000011920929.
double Widen(float value);

} // namespace Text

} // namespace fh
