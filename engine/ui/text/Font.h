#pragma once

#include "engine/core/Math.h"
#include "engine/ui/Bitmap.h"

#include <span>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace fh {

/// Lengths are in ems.
struct ShapedGlyph {
    unsigned id = 0;
    /// The index of the first character it stands for; a letter and its marks share one.
    std::size_t cluster = 0;
    Vec2 offset{0};
    float advance = 0;
};

struct GlyphBitmap {
    /// White, with the glyph's coverage as its opacity.
    Bitmap bitmap;
    /// From the pen to the bitmap's upper-left corner, in its pixels, y up.
    Vec2 corner{0};
};

/// A typeface of the system. The game's own is opened at its first use, and each of the others only when a text has a
/// character that needs it.
class Font {
public:
    /// Glyph bitmaps are this many times as wide as they are shown, which keeps them crisp between two pixels.
    static constexpr int kOversampling = 2;

    /// Throws `std::runtime_error`.
    Font(const std::string& file, int faceIndex);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    static Font& Main();
    /// The first typeface that has the character, or null.
    static Font* For(char32_t code);

    bool Has(char32_t code) const;
    std::vector<ShapedGlyph> Shape(std::span<const char32_t> text) const;
    /// With an outline, the glyph grown by that many pixels.
    GlyphBitmap Rasterize(unsigned glyph, float pixelsPerEm, float outline);

private:
    FT_FaceRec_* _face = nullptr;
    hb_font_t* _shaper = nullptr;
};

} // namespace fh
