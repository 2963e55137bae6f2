#pragma once

#include "engine/core/BigDouble.h"

#include <string>

namespace fh {

/// The short text of an amount: "999", "1.23A" (thousands), "15B" (millions), and from 10^93 on "1Aa".
namespace BigString {

/// `precision`, from 2 to 15, is the number of decimals after a single leading digit.
std::string ToUIString(BigDouble d, int precision = 2, bool displayAsInterger = false);

/// Goes by the float's shortest decimal text, so that 0.8f reads "0.8".
std::string ToUIString(float value, int precision = 2, bool displayAsInterger = false);

inline std::string ToUIString(double value, int precision = 2, bool displayAsInterger = false) {
    return ToUIString(BigDouble(value), precision, displayAsInterger);
}

inline std::string ToUIString(std::integral auto value, int precision = 2, bool displayAsInterger = false) {
    return ToUIString(static_cast<double>(value), precision, displayAsInterger);
}

std::string DoubleLetterCurrency(std::int64_t exp);

} // namespace BigString

} // namespace fh
