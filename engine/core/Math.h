#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fh {

// The world has y up, z forward and x to the right of someone facing forward. The interface has y up.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;

    /// Reads "#rgb", "#rrggbb", "#rrggbbaa" or a name of the palette, optionally followed by "/opacity" ("ink/0.6").
    static std::optional<Color> Parse(std::string_view text);

    /// Adds a name to the palette.
    static void Define(std::string_view name, Color color);
};

inline constexpr Color kPureRed{1, 0, 0, 1};
inline constexpr Color kPureGreen{0, 1, 0, 1};
inline constexpr Color kMidGrey{0.5f, 0.5f, 0.5f, 1};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Truncates toward zero; values beyond the range give its ends, and NaN gives 0.
template <std::integral Integer = int>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<Integer>(value);
}

/// A signed count as a position in a sequence. A negative one is a fault, and throws as a sequence's `at` does.
template <std::signed_integral Integer>
std::size_t AsIndex(Integer value) {
    if (value < 0)
        throw std::out_of_range("a negative position " + std::to_string(value));
    return static_cast<std::size_t>(value);
}

inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

Color Mix(const Color& from, const Color& to, float share);

/// The unit vector along `vector`, or zero when it is too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// Degrees about z, then x, then y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

/// The rotation that turns `kForward` along `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

} // namespace fh
