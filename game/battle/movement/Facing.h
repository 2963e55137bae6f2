#pragma once

#include "engine/scene/Transform.h"

namespace fh {

/// Turns it toward a point without tipping it; a point straight above or below leaves it as it is.
inline void FaceToward(Transform& transform, Vec3 point) {
    const Vec3 way = Normalized((point - transform.GetPosition()) * Vec3(1, 0, 1));
    if (way != Vec3(0))
        transform.SetRotation(LookRotation(way));
}

} // namespace fh
