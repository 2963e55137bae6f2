#pragma once

#include "engine/assets/Assets.h"
#include "engine/ui/Bitmap.h"
#include "engine/ui/BoxStyle.h"

namespace fh {

/// A picture for an `Image`: an SVG of icons/, a `<Shape>` of sprites/, or whatever a function draws.
/// It holds no pixels: the renderer asks for them at the size they are shown.
class Sprite : public Asset {
public:
    /// Draws the picture at that size in pixels. It is called with a GL context current, and may use it.
    using Source = std::function<Bitmap(int width, int height)>;

    /// `size` is the natural size in canvas units. `drawnOnTheSpot` says that the source needs no GPU.
    Sprite(Vec2 size, Source source, bool drawnOnTheSpot = false)
        : _size(size), _source(std::move(source)), _drawnOnTheSpot(drawnOnTheSpot) {}
    explicit Sprite(BoxStyle shape) : _shape(shape) {}

    Vec2 GetSize() const { return _size; }
    /// Set when it is a box that takes any size, rather than a picture.
    const std::optional<BoxStyle>& GetShape() const { return _shape; }
    Bitmap Rasterize(int width, int height) const { return _source(width, height); }
    /// A small drawing of the picture, made once, to tell where it is opaque; null when the picture can only be drawn
    /// with the GPU.
    const Bitmap* Silhouette() const;

private:
    Vec2 _size{100};
    Source _source;
    bool _drawnOnTheSpot = false;
    mutable std::optional<Bitmap> _silhouette;
    std::optional<BoxStyle> _shape;
};

} // namespace fh
