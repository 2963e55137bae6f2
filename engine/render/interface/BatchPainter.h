#pragma once

#include "engine/render/interface/Atlas.h"
#include "engine/render/interface/DrawList.h"

namespace fh {

/// Maps a graphic's own space to screen pixels.
struct Placement {
    glm::mat2 axes{1};
    Vec2 origin{0};

    Vec2 ToPixels(Vec2 local) const { return origin + axes * local; }
};

/// Turns what graphics paint into quads of a draw list, with pictures from the atlas.
class BatchPainter final : public Painter {
public:
    BatchPainter(DrawList& list, Atlas& atlas, float pixelsPerUnit)
        : _list(list), _atlas(atlas), _pixelsPerUnit(pixelsPerUnit) {}

    /// Sets up for one graphic. `clip` is in pixels.
    void Begin(const Placement& placement, const Rect& clip, Color tint = {}, bool greyscale = false);

    void DrawBox(const Rect& rect, const BoxStyle& style, Color color) override;
    void DrawSprite(const Rect& rect, const Sprite& sprite, const SpritePaint& paint) override;
    void DrawText(Vec2 place, const TextLayout& text, const TextPaint& paint) override;
    void DrawTexture(const Rect& rect, const gl::RenderTarget& target, Color color) override;
    void SetCuts(std::span<const HalfPlane> cuts) override;
    float PixelsPerUnit() const override { return _pixelsPerUnit; }

private:
    /// A colour that changes with the height.
    struct Gradient {
        Vec4 bottom;
        Vec4 top;
        float fromY = 0;
        float toY = 1;

        Vec4 At(float y) const { return bottom == top ? top : glm::mix(bottom, top, (y - fromY) / (toY - fromY)); }
    };

    /// The three columns and rows that a box or a sliced sprite is drawn in, from the lower left.
    struct Grid {
        std::array<Vec2, 4> places;
        std::array<Vec2, 4> uvs;
    };

    void DrawFace(const Rect& rect, float radius, const BoxStyle& style, Color color);
    /// With a `border` above 0, draws only that line.
    void DrawRounded(const Rect& rect, float radius, float border, Color bottom, Color top);
    void DrawCell(const Grid& grid, std::size_t column, std::size_t row, const Gradient& gradient);
    void DrawPlain(const Rect& rect, const Gradient& gradient);
    void DrawSliced(const Rect& rect, const Sprite& sprite, float slice, Vec4 color);
    void DrawGlyphs(Vec2 place, const TextLayout& text, const TextPaint& paint, float outline);

    DrawList::Quad MakeQuad(const Rect& rect, Vec2 uvMin, Vec2 uvMax, const Gradient& gradient) const;
    /// The premultiplied colour that reaches the screen.
    Vec4 Shown(Color color) const;
    bool IsOutside(const Rect& rect) const;
    Vec2 Snap(Vec2 local) const;
    Rect Snap(const Rect& rect) const;
    float WholePixels(float length) const;
    /// The pixels per unit that pictures are drawn with: constant while a scale is animated a little.
    float Detail() const;

    DrawList& _list;
    Atlas& _atlas;
    float _pixelsPerUnit;

    Placement _placement;
    Color _tint;
    bool _greyscale = false;
    /// Pixels per unit of the present graphic.
    float _scale = 1;
    bool _upright = true;
    /// Upright and unscaled, so that edges are put on whole pixels.
    bool _crisp = true;
};

} // namespace fh
