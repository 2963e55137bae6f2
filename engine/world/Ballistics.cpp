#include "engine/world/Ballistics.h"

namespace fh {

namespace {

constexpr float kLeastRise = 0.1f;
constexpr float kTiny = 1e-6f;

/// The first moment at which something leaving at `speed` can meet a target that starts at `offset`.
std::optional<float> InterceptTime(Vec2 offset, Vec2 velocity, float speed) {
    // |offset + velocity t| = speed t, solved in the form that stays sound when the two speeds are equal.
    const float a = glm::dot(velocity, velocity) - speed * speed;
    const float halfB = glm::dot(offset, velocity);
    const float c = glm::dot(offset, offset);
    const float discriminant = halfB * halfB - a * c;
    if (c < kTiny || discriminant < 0)
        return std::nullopt;
    const float divisor = std::sqrt(discriminant) - halfB;
    return divisor > kTiny ? std::optional(c / divisor) : std::nullopt;
}

} // namespace

std::optional<BallisticArc> SolveLateralArc(Vec3 origin, float lateralSpeed, Vec3 target, Vec3 targetVelocity,
                                            float peakHeight) {
    const Vec3 offset = target - origin;
    const auto time = InterceptTime({offset.x, offset.z}, {targetVelocity.x, targetVelocity.z}, lateralSpeed);
    if (!time)
        return std::nullopt;

    BallisticArc arc;
    arc.impactPoint = target + targetVelocity * *time;
    const float start = origin.y;
    const float end = arc.impactPoint.y;
    const float middle = std::max(peakHeight, std::max(start, end) + kLeastRise);
    arc.velocity = (arc.impactPoint - origin) / *time;
    arc.velocity.y = (4 * middle - 3 * start - end) / *time;
    arc.gravity = 4 * (2 * middle - start - end) / (*time * *time);
    return arc;
}

} // namespace fh
