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
        : width(width), height(height),
          pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kChannels) {}

    std::uint8_t* At(int x, int y) { return &pixels[Offset(x, y)]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[Offset(x, y)]; }

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

private:
    std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
               kChannels;
    }
};

} // namespace fh
