#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fh {

/// mantissa × 10^exponent, with 1 ≤ |mantissa| < 10 or both 0. Whole numbers stay exact as far as a double holds them.
struct BigDouble {
    double mantissa = 0;
    std::int64_t exponent = 0;

    static const BigDouble Zero;

    constexpr BigDouble() = default;
    /// NaN gives 0, and an infinity the largest double of its sign.
    BigDouble(double value);
    /// Normalises.
    BigDouble(double mantissa, std::int64_t exponent);

    /// Reads "1500", "2.5" or "4e81".
    static std::optional<BigDouble> Parse(std::string_view text);
    static BigDouble Pow(BigDouble base, double power);

    double ToDouble() const;
    float ToFloat() const;
    /// Truncates and saturates.
    int ToInt() const;
    /// "2", "0.25", "1500000"; from 10^21 on "1.5E+21".
    std::string ToString() const;

    BigDouble Abs() const;
    BigDouble Floor() const;
    BigDouble Truncate() const;
    BigDouble Round() const;
    double Log10() const;

    BigDouble operator-() const;
    friend BigDouble operator+(BigDouble a, BigDouble b);
    friend BigDouble operator-(BigDouble a, BigDouble b) { return a + -b; }
    friend BigDouble operator*(BigDouble a, BigDouble b);
    friend BigDouble operator/(BigDouble a, BigDouble b);
    BigDouble& operator+=(BigDouble other) { return *this = *this + other; }
    BigDouble& operator-=(BigDouble other) { return *this = *this - other; }
    BigDouble& operator*=(BigDouble other) { return *this = *this * other; }
    BigDouble& operator/=(BigDouble other) { return *this = *this / other; }

    friend std::partial_ordering operator<=>(BigDouble a, BigDouble b);
    friend bool operator==(BigDouble a, BigDouble b) { return (a <=> b) == 0; }
};

inline constexpr BigDouble BigDouble::Zero{};

} // namespace fh
