#include "engine/core/BigDouble.h"

#include "engine/core/Math.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

namespace fh {
namespace {

/// Values below 10^kExactDigits are worked on as doubles, which hold whole numbers of that size exactly.
constexpr int kExactDigits = 15;
/// A value this many powers of ten below another does not show in their sum.
constexpr int kSignificantDigits = 17;
constexpr int kLargestDoubleExponent = 308;
/// Keeps sums of exponents far from overflow.
constexpr std::int64_t kLargestExponent = 1'000'000'000'000'000'000;

// Powers up to 10^22 are exact as doubles, so the table spares them the rounding `std::pow` may
// add.
double PowerOfTen(std::int64_t exponent) {
    static constexpr std::array kExact{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (exponent >= 0 && exponent < std::ssize(kExact))
        return kExact[static_cast<std::size_t>(exponent)];
    return std::pow(10.0, static_cast<double>(exponent));
}

// Divides for negative places because 10^-n has no exact double, while 10^n does up to n = 22:
// 1500 shifted by -3 is 1500 / 1000 = 1.5.
double Shifted(double value, std::int64_t places) {
    return places >= 0 ? value * PowerOfTen(places) : value / PowerOfTen(-places);
}

bool IsSmall(const BigDouble& value) {
    return value.exponent <= kExactDigits && value.exponent >= -kExactDigits;
}

/// A stored value may not be normalised.
BigDouble Normal(const BigDouble& value) {
    const double size = std::abs(value.mantissa);
    // A zero mantissa also takes the constructor path, which resets a stray exponent to 0.
    return size >= 1 && size < 10 ? value : BigDouble(value.mantissa, value.exponent);
}

// From 10^16 on a double has no fractional part left, so there is nothing to round.
BigDouble Whole(const BigDouble& value, double (*toWhole)(double)) {
    return value.exponent > kExactDigits ? value : BigDouble(toWhole(value.ToDouble()));
}

} // namespace

BigDouble::BigDouble(double value) : BigDouble(value, 0) {}

BigDouble::BigDouble(double value, std::int64_t power) {
    // Zero, subnormals and NaN are not normal numbers; they leave both fields at 0.
    if (!std::isnormal(value) && !std::isinf(value))
        return;
    value = std::clamp(value, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
    auto shift = static_cast<std::int64_t>(std::floor(std::log10(std::abs(value))));
    // The logarithm may round across a power of ten, so the shift is corrected here when too large
    // and below when too small.
    if (std::abs(Shifted(value, -shift)) < 1)
        --shift;
    mantissa = Shifted(value, -shift);
    if (std::abs(mantissa) >= 10) {
        mantissa /= 10;
        ++shift;
    }
    // `power` is clamped before the shift is added, so the sum cannot overflow.
    exponent = std::clamp(power, -kLargestExponent, kLargestExponent) + shift;
}

std::optional<BigDouble> BigDouble::Parse(std::string_view text) {
    const std::size_t split = text.find_first_of("eE");
    const auto value = Text::ParseNumber(text.substr(0, split));
    const auto power = split == std::string_view::npos ? 0.0 : Text::ParseNumber(text.substr(split + 1));
    if (!value || !power)
        return std::nullopt;
    return BigDouble(*value, Saturate<std::int64_t>(*power));
}

BigDouble BigDouble::Pow(BigDouble base, double power) {
    // The plain result serves unless it overflowed or underflowed. A zero base must stop here, as
    // it has no finite logarithm.
    if (const double plain = std::pow(base.ToDouble(), power); std::isnormal(plain) || base.mantissa == 0)
        return plain;
    // For 2^2000 the logarithm is 602.06: 602 becomes the exponent and 10^0.06 = 1.148 the
    // mantissa.
    const double logarithm = base.Abs().Log10() * power;
    const double whole = std::floor(logarithm);
    const double sign = base.mantissa < 0 && std::fmod(power, 2) != 0 ? -1 : 1;
    return {sign * std::pow(10.0, logarithm - whole), Saturate<std::int64_t>(whole)};
}

double BigDouble::ToDouble() const {
    if (mantissa == 0 || exponent < -kLargestDoubleExponent)
        return 0;
    // Exponents above 308 give an infinity, which `Pow` and `ToFloat` count on.
    const double value = Shifted(mantissa, exponent);
    // Splitting a whole number into mantissa and exponent and joining them again rounds twice.
    const double whole = std::round(value);
    const double slack = std::abs(value) * 2 * std::numeric_limits<double>::epsilon();
    return std::abs(value - whole) <= slack ? whole : value;
}

float BigDouble::ToFloat() const {
    const double value = ToDouble();
    // Converting a finite double beyond the float range is undefined, so infinity is returned
    // explicitly.
    if (std::abs(value) > std::numeric_limits<float>::max())
        return std::copysign(std::numeric_limits<float>::infinity(), value < 0 ? -1.0f : 1.0f);
    return static_cast<float>(value);
}

int BigDouble::ToInt() const {
    return Saturate(ToDouble());
}

std::string BigDouble::ToString() const {
    constexpr int kLongestPlain = 21;
    const BigDouble value = Normal(*this);
    if (value.exponent >= kLongestPlain || value.exponent <= -kLongestPlain)
        return fmt::format("{:.15g}E{:+}", value.mantissa, value.exponent);
    // With 15 significant digits the `g` format would switch to an exponent from 10^15 on; this
    // prints all digits up to 10^21.
    if (value.exponent >= kExactDigits)
        return fmt::format("{:.0f}", value.ToDouble());
    return fmt::format("{:.15g}", value.ToDouble());
}

BigDouble BigDouble::Abs() const {
    return mantissa < 0 ? -*this : *this;
}

BigDouble BigDouble::Floor() const {
    return Whole(*this, std::floor);
}

BigDouble BigDouble::Truncate() const {
    return Whole(*this, std::trunc);
}

BigDouble BigDouble::Round() const {
    return Whole(*this, std::nearbyint);
}

double BigDouble::Log10() const {
    return static_cast<double>(exponent) + std::log10(mantissa);
}

BigDouble BigDouble::operator-() const {
    BigDouble negated = *this;
    // Keeps zero from turning into -0.
    negated.mantissa = mantissa == 0 ? 0 : -mantissa;
    return negated;
}

BigDouble operator+(BigDouble a, BigDouble b) {
    a = Normal(a);
    b = Normal(b);
    // Zero has exponent 0, so without this 0 + 1e-20 would see a gap of 20 and drop the 1e-20.
    if (a.mantissa == 0 || b.mantissa == 0)
        return a.mantissa == 0 ? b : a;
    if (IsSmall(a) && IsSmall(b))
        return a.ToDouble() + b.ToDouble();
    if (a.exponent < b.exponent)
        std::swap(a, b);
    const std::int64_t gap = a.exponent - b.exponent;
    // 5e20 + 7e20 gives mantissa 12, which the constructor turns into 1.2e21.
    return gap > kSignificantDigits ? a : BigDouble(a.mantissa + Shifted(b.mantissa, -gap), a.exponent);
}

BigDouble operator*(BigDouble a, BigDouble b) {
    a = Normal(a);
    b = Normal(b);
    if (IsSmall(a) && IsSmall(b))
        return a.ToDouble() * b.ToDouble();
    return {a.mantissa * b.mantissa, a.exponent + b.exponent};
}

BigDouble operator/(BigDouble a, BigDouble b) {
    a = Normal(a);
    b = Normal(b);
    // 5 / 0 is an infinity, stored as the largest double; 0 / 0 is NaN, stored as 0.
    if (IsSmall(a) && IsSmall(b))
        return a.ToDouble() / b.ToDouble();
    return {a.mantissa / b.mantissa, a.exponent - b.exponent};
}

std::partial_ordering operator<=>(BigDouble a, BigDouble b) {
    a = Normal(a);
    b = Normal(b);
    if (IsSmall(a) && IsSmall(b))
        return a.ToDouble() <=> b.ToDouble();
    // Exponents only rank values of the same sign. With a zero or opposite signs, the mantissas
    // decide.
    if (a.exponent == b.exponent || a.mantissa * b.mantissa <= 0)
        return a.mantissa <=> b.mantissa;
    // Among negatives the larger exponent is the smaller value: -1e30 < -1e20.
    return a.mantissa > 0 ? a.exponent <=> b.exponent : b.exponent <=> a.exponent;
}

} // namespace fh
