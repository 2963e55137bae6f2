/*
 * Reads and mixes colors and provides vector and rotation helpers on top of glm. Named colors live
 * in a palette that is filled by definitions, searched by the parser and emptied by an engine
 * reset. Vectors too short to have a direction normalize to zero, which the look rotation tests
 * for.
 */
#include "engine/core/Math.h"

#include "engine/core/Reset.h"
#include "engine/core/Text.h"

#include <charconv>
#include <map>

namespace fh {
namespace {

constexpr float kTinyLength = 1e-5f;

// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, Color, std::less<>> palette;
const OnReset kReset([] { palette.clear(); });

std::optional<Color> ParseHex(std::string_view digits) {
    const std::size_t width = digits.size() == 3 ? 1 : 2;
    if (digits.size() != 3 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    // Opacity stays 1 unless eight digits supply it. With three digits each one is a channel out
    // of 15, so "f80" gives 1, 8/15 and 0.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t index = 0; index * width < digits.size(); ++index) {
        const char* first = digits.data() + index * width;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so a pair like "1g" ends
        // early and is refused.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width)
            return std::nullopt;
        channels.at(index) = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    // The opacity scales the alpha the color already has. Splitting at the last slash leaves
    // earlier ones to the recursion: "ink/0.5/0.5" has a quarter of the alpha of "ink".
    if (const std::size_t slash = text.rfind('/'); slash != std::string_view::npos) {
        const auto color = Parse(text.substr(0, slash));
        const auto opacity = Text::ParseNumber(text.substr(slash + 1));
        if (!color || !opacity)
            return std::nullopt;
        return color->WithAlpha(color->a * static_cast<float>(std::clamp(*opacity, 0.0, 1.0)));
    }
    if (text.starts_with('#'))
        return ParseHex(text.substr(1));
    const auto named = palette.find(text);
    return named == palette.end() ? std::nullopt : std::optional(named->second);
}

void Color::Define(std::string_view name, Color color) {
    palette.insert_or_assign(std::string(name), color);
}

Color Mix(const Color& from, const Color& to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kTinyLength ? vector / length : Vec3(0);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    // Within reach the target itself is returned, so the step lands on it exactly instead of
    // overshooting.
    return glm::distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // The third column is where forward ends up, and its y is minus the sine of the pitch.
    // Rounding can push it slightly past 1, where asin would give NaN.
    const float pitch = std::asin(std::clamp(-basis[2].y, -1.0f, 1.0f));
    // Here yaw and roll turn about the same line and cannot be told apart, so the whole turn is
    // given to yaw.
    const bool looksStraightUpOrDown = std::abs(basis[2].y) > 1 - kTinyLength;
    if (looksStraightUpOrDown)
        return glm::degrees(Vec3(pitch, std::atan2(-basis[0].z, basis[0].x), 0));
    return glm::degrees(Vec3(pitch, std::atan2(basis[2].x, basis[2].z), std::atan2(basis[0].y, basis[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` was zero or parallel to the view. The axis chosen instead depends on how steep the view
    // is, so it cannot be parallel too.
    if (x == Vec3(0))
        x = Normalized(glm::cross(z, std::abs(z.y) > 0.5f ? kForward : kUp));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

} // namespace fh
