#pragma once

#include "engine/core/Math.h"

#include <span>

namespace fh {

struct BoxStyle;
class Sprite;
class TextLayout;
namespace gl {
class RenderTarget;
}

struct SpritePaint {
    Color color;
    /// Degrees anticlockwise about the rectangle's centre.
    float rotation = 0;
    /// Adds light instead of covering.
    bool additive = false;
    /// Above 0, this many units at each edge keep their size.
    float slice = 0;
};

struct TextPaint {
    float fontSize = 36;
    Color color;
    float outline = 0;
    Color outlineColor{0, 0, 0, 1};
    /// Which point of the text block is put at the given place: (0, 0) its lower left, (1, 1) its upper right.
    Vec2 pivot{0.5f};
    /// For pops and pulses: unlike a new font size, it needs no new glyphs.
    float scale = 1;
    /// Negative for all.
    int visibleCharacters = -1;
};

/// The side of a line on which `dot(normal, point) >= distance`.
struct HalfPlane {
    Vec2 normal{0};
    float distance = 0;
};

/// What graphics draw with, in their own space. Everything goes into one batch.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void DrawBox(const Rect& rect, const BoxStyle& style, Color color) = 0;
    virtual void DrawSprite(const Rect& rect, const Sprite& sprite, const SpritePaint& paint) = 0;
    virtual void DrawText(Vec2 place, const TextLayout& text, const TextPaint& paint) = 0;
    virtual void DrawTexture(const Rect& rect, const gl::RenderTarget& target, Color color) = 0;

    /// Keeps only what lies in all the half-planes, until it is called again or the graphic is done.
    virtual void SetCuts(std::span<const HalfPlane> cuts) = 0;
    /// How many pixels a unit covers when nothing is scaled.
    virtual float PixelsPerUnit() const = 0;
};

} // namespace fh
