#pragma once

#include <cstdint>
#include <vector>

namespace fh {

/// Pixels in memory: rows from the top, four bytes each (red, green, blue, opacity), the colours already multiplied by
/// the opacity.
struct Bitmap {
    static constexpr int kChannels = 4;

    Bitmap() = default;
    /// Wholly transparent.
    Bitmap(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * kChannels) {}

    std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels]; }
    const std::uint8_t* At(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * kChannels];
    }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

} // namespace fh
