#pragma once

#include "engine/world/Collider.h"

namespace fh {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

/// Questions about the enabled colliders.
namespace Physics {

inline constexpr unsigned kAllLayers = ~0u;

/// The nearest collider along the ray among the objects whose layer's bit is set in `layers`.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, unsigned layers = kAllLayers);

// For colliders.
void Add(Collider& collider);
void Remove(Collider& collider);

} // namespace Physics

} // namespace fh
