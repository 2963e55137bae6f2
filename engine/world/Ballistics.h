#pragma once

#include "engine/core/Math.h"

#include <optional>

namespace fh {

/// How to throw something so that it lands on its target.
struct BallisticArc {
    Vec3 velocity{0};
    /// Downward, in units a second squared.
    float gravity = 0;
    Vec3 impactPoint{0};
};

/// The arc from `origin` that covers ground at `lateralSpeed`, passes the world height `peakHeight` half-way and meets
/// a target that keeps its velocity. A peak that is too low is lifted just above both ends. None when the target
/// cannot be caught or lies straight above or below.
std::optional<BallisticArc> SolveLateralArc(Vec3 origin, float lateralSpeed, Vec3 target, Vec3 targetVelocity,
                                            float peakHeight);

} // namespace fh
