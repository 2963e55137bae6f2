#pragma once

#include <optional>
#include <string_view>

namespace fh {

/// How the world's edges are smoothed, from the next frame on. A bench compares the ways on the same load.
enum class Antialiasing {
    /// One sample a pixel, then a pass that blends across the edges it finds in the colours.
    Fxaa,
    /// Several samples a pixel, resolved to one.
    Msaa2,
    Msaa4,
    /// Stair-stepped edges.
    None,
};

void SetAntialiasing(Antialiasing way);
Antialiasing GetAntialiasing();
/// Of "fxaa", "msaa2", "msaa4" and "none"; none for anything else.
std::optional<Antialiasing> ParseAntialiasing(std::string_view name);

} // namespace fh
