#pragma once

#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace fh {

/// The triangles of one shape, before it is coloured and placed.
struct Solid {
    std::vector<Vec3> points;
    /// Of each point: how far it is along the shape's gradient, from 0 to 1.
    std::vector<float> shares;
    std::vector<std::array<std::uint32_t, 3>> triangles;
    bool twoSided = false;
};

/// Makes the shapes that docs/content.md lists. The closed ones face outward whichever way they were written.
namespace Solids {

Solid Box(Vec3 size, float bevel, Vec2 taper);
Solid Ball(Vec3 size, int sides, float cut);
Solid Prism(Vec3 size, int sides, Vec2 taper);
/// Each entry is a radius and a height.
Solid Lathe(std::span<const Vec2> profile, int sides);
/// Each entry is a point and a radius.
Solid Tube(std::span<const Vec4> path, int sides, int smooth);
Solid Plate(std::span<const Vec2> outline, float depth);
Solid RidgedPlate(std::span<const Vec2> outline, float depth, Vec2 ridge);
Solid Sheet(std::span<const Vec3> points);
Solid Disc(Vec2 size, int sides, float hole, float arcDegrees);
Solid Ground(Vec2 size, float cell);

/// A number from -1 to 1 that depends only on the place and the salt.
float Noise(Vec3 place, int salt);

} // namespace Solids

} // namespace fh
