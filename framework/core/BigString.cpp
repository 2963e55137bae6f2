/*
 * Splits an amount into a group of one to three leading digits and a power of a thousand, rounds
 * the group and appends the suffix for that power. Single letters come from a table and later ones
 * are computed.
 */
#include "framework/core/BigString.h"

#include "engine/core/Math.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace fh::BigString {
namespace {

/// The suffix of each power of a thousand from the first. Players know the last four as they are.
constexpr std::string_view Names = "ABCDEFGHIJKLMNOPQRSTUVWXYZWXYZ";
constexpr std::array MultiplierExponents{1, 10, 100};
constexpr std::int64_t MaxExponent = (Names.size() + 1) * 3;
constexpr int kMostDecimals = 15;
constexpr int kLetters = 26;

std::string General(double value) {
    return fmt::format("{:.15g}", value);
}

// Ties go to the even digit under the default rounding mode: 2.5 at 0 decimals gives 2.
double RoundHalfToEven(double value, int decimals) {
    if (decimals < 0 || decimals > kMostDecimals)
        throw std::out_of_range("Rounding digits must be between 0 and 15, inclusive.");
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

std::string WithoutTrailingZeros(std::string text) {
    // Without this check "100" would be cut down to "1".
    if (text.find('.') == std::string::npos)
        return text;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

std::string ToUIString(BigDouble d, int precision, bool displayAsInterger) {
    if (d == BigDouble::Zero)
        return "0";
    // A fraction gets no more decimals than a suffixed amount, or an exact price would fill the pill with digits.
    if (d.exponent < 0)
        return General(RoundHalfToEven(d.ToDouble(), precision));

    const int leading = static_cast<int>(d.exponent % 3);
    // Each further leading digit costs a decimal. 12345 has exponent 4 and so one extra digit:
    // 12.345 rounds to 12.3, power is 3, and the text is "12.3A".
    const int decimals = precision - leading;
    const std::int64_t power = d.exponent - leading;
    const double group = RoundHalfToEven(d.mantissa * MultiplierExponents.at(AsIndex(leading)), decimals);
    if (power == 0)
        return General(displayAsInterger ? std::round(group) : group);

    const std::string text = WithoutTrailingZeros(fmt::format("{:.{}f}", group, decimals));
    return power < MaxExponent ? text + Names.at(AsIndex(power / 3 - 1)) : text + DoubleLetterCurrency(power);
}

std::string ToUIString(float value, int precision, bool displayAsInterger) {
    return ToUIString(Text::Widen(value), precision, displayAsInterger);
}

// Expects `exp` to be at least `MaxExponent`: 93 gives "Aa", 96 "Ab" and 171 "Ba".
std::string DoubleLetterCurrency(std::int64_t exp) {
    const std::int64_t index = (exp - MaxExponent) / 3;
    std::string suffix(1, static_cast<char>('a' + index % kLetters));
    // Subtracting 1 makes the capitals count without a zero, so after "Zz" comes "AAa".
    for (std::int64_t rest = index / kLetters; rest >= 0; rest = rest / kLetters - 1)
        suffix.insert(suffix.begin(), static_cast<char>('A' + rest % kLetters));
    return suffix;
}

} // namespace fh::BigString
