#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace fh {

/// How a face meets what is behind it.
enum class Blend : std::uint8_t { Opaque, Shadow, Alpha, Add };

/// A flat triangle. Its front is the side that `cross(b - a, c - a)` points to.
struct Face {
    std::array<std::uint32_t, 3> corners{};
    std::array<Color, 3> colors;
    /// From 0, lit, to 1, shown in its own colour whatever the light.
    float glow = 0;
    Blend blend = Blend::Opaque;
    bool twoSided = false;
};

/// Coloured triangles. "Goblin" is a whole model at rest and "Goblin/Head" one of its bones.
class Mesh : public Asset {
public:
    /// Sets `center` and `radius` from the points.
    void Measure();

    std::vector<Vec3> points;
    std::vector<Face> faces;
    // A ball that holds all the points.
    Vec3 center{0};
    float radius = 0;
};

/// Recolours the meshes of a renderer.
class Material : public Asset {
public:
    /// Multiplies every colour.
    Color tint;
    /// Replaces every hue with its own, as far as it is opaque; light and dark stay.
    Color dye{1, 1, 1, 0};
    /// Added after the lighting.
    Color emission{0, 0, 0, 1};
};

} // namespace fh
