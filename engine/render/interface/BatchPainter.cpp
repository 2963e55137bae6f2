/*
 * Turns boxes, sprites and text into coloured quads in screen pixels, and adds them to the draw
 * list in painting order. `Begin` comes first for a graphic, as it sets the clip, placement, tint
 * and flags that the rest reads. Boxes pass through `DrawFace` and `DrawRounded` to a grid of
 * cells, while plain sprites and glyphs go straight to `MakeQuad`, which maps local units, with y
 * pointing up, to pixels. A picture whose atlas entry is empty is left out.
 */
#include "engine/render/interface/BatchPainter.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/text/TextLayout.h"

namespace fh {

namespace {

// Relative to the scale in the test for `_upright`, absolute in the one for `_crisp`.
constexpr float kTolerance = 0.001f;
/// Between these scales a picture drawn for scale 1 still looks sharp.
constexpr float kSmallestNearScale = 0.6f;
constexpr float kLargestNearScale = 1.3f;
constexpr float kSmallestDetail = 0.5f;

constexpr Color kLipShade{0.66f, 0.64f, 0.7f, 1};
/// The gloss: its share of the face's height, its limit in units, and how much fainter its lower edge is.
constexpr float kGlossShare = 0.4f;
constexpr float kTallestGloss = 56;
constexpr float kGlossFade = 0.45f;
constexpr float kGlossInset = 5;
constexpr float kGlossTuck = 0.75f;

/// Larger corners are drawn at a multiple of the step and scaled, so that growing shapes do not flood the atlas.
constexpr int kLargestExactCorner = 32;
constexpr int kCornerStep = 8;
constexpr int kLargestCorner = 256;

Rect Inset(const Rect& rect, float amount) {
    return {rect.min + amount, rect.max - amount};
}

float HalfShorterSide(const Rect& rect) {
    return std::min(rect.Size().x, rect.Size().y) / 2;
}

// Sizes 33 to 40 share a picture of 40, and 300 is held to 256, so `DrawRounded` has to scale what
// it gets.
int CornerTexels(int pixels) {
    if (pixels <= kLargestExactCorner)
        return pixels;
    return std::min((pixels + kCornerStep - 1) / kCornerStep * kCornerStep, kLargestCorner);
}

} // namespace

void BatchPainter::Begin(const Placement& placement, const Rect& clip, Color tint, bool greyscale) {
    // `IsOutside` reads this clip back from the list.
    _list.SetClip({glm::round(clip.min), glm::round(clip.max)});
    _placement = placement;
    _tint = tint;
    _greyscale = greyscale;
    const glm::mat2& axes = placement.axes;
    _scale = std::max(glm::length(axes[0]), glm::length(axes[1]));
    // A turn shows in the off-diagonal parts. A mirrored or scaled graphic can be upright, but it
    // is crisp only if both axes match `_pixelsPerUnit`.
    _upright = std::abs(axes[0].y) + std::abs(axes[1].x) < kTolerance * _scale;
    _crisp = _upright && std::abs(axes[0].x - _pixelsPerUnit) + std::abs(axes[1].y - _pixelsPerUnit) < kTolerance;
}

void BatchPainter::DrawBox(const Rect& rect, const BoxStyle& style, Color color) {
    if (color.a <= 0 || IsOutside(rect))
        return;
    const Rect outer = Snap(rect);
    if (outer.IsEmpty())
        return;
    const float radius = std::min(style.radius, HalfShorterSide(outer));
    const float border = WholePixels(style.border);
    // A border colour of its own takes just the alpha of `color`.
    const Color borderColor = style.borderColor ? *style.borderColor * Color{1, 1, 1, color.a} : color;

    // The face ends under a solid border, or it would show as a fringe around it.
    const bool solidBorder = border > 0 && style.borderColor.value_or(Color{}).a >= 1;
    const float inset = solidBorder ? WholePixels(border / 2) : 0;
    // The smaller radius keeps both arcs concentric: in whole pixels, a solid border of 4 on a
    // radius of 12 gives a face 2 further in with radius 10.
    DrawFace(Inset(outer, inset), std::max(radius - inset, 0.0f), style, color);
    if (border > 0)
        DrawRounded(outer, radius, border, borderColor, borderColor);
}

void BatchPainter::DrawFace(const Rect& rect, float radius, const BoxStyle& style, Color color) {
    const Color bottom = style.faceBottom.value_or(style.face);
    Rect face = rect;
    if (style.lip > 0) {
        const float lip = WholePixels(style.lip + style.border / 2);
        const Color lipColor = style.lipColor.value_or(bottom * kLipShade) * color;
        // The lip reaches up behind the face to fill the notches below its round corners. With
        // height 100, radius 10 and lip 6 it runs from 0 to 26 and the face from 6 to 100, which
        // hides the lip's own upper corners.
        const float top = std::min(rect.max.y, rect.min.y + lip + 2 * radius);
        DrawRounded(Snap(Rect{rect.min, {rect.max.x, top}}), radius, 0, lipColor, lipColor);
        face.min.y += lip;
    }
    DrawRounded(face, radius, 0, bottom * color, style.face * color);
    if (style.gloss <= 0)
        return;

    // Low faces get a smaller inset: 30 high gives 4, 100 high the full 5.
    const float inset = std::min(kGlossInset, face.Size().y * kGlossShare / 3) + style.border / 2;
    Rect gloss = Inset(face, inset);
    gloss.min.y = gloss.max.y - std::min(gloss.Size().y * kGlossShare, kTallestGloss);
    // A gloss too low for the face's corners moves in from them.
    const float tuck = std::max(radius - inset - gloss.Size().y / 2, 0.0f) * kGlossTuck;
    // Radius 40, inset 5 and a gloss 36 high leave 40 - 5 - 18 = 17 that the gloss cannot round,
    // so each side moves in by 12.75.
    gloss = {gloss.min + Vec2(tuck, 0), gloss.max - Vec2(tuck, 0)};
    const Color shine = Color{}.WithAlpha(style.gloss * color.a);
    DrawRounded(Snap(gloss), std::max(radius - inset, 0.0f), 0, shine.WithAlpha(shine.a * kGlossFade), shine);
}

void BatchPainter::DrawRounded(const Rect& rect, float radius, float border, Color bottom, Color top) {
    if (rect.IsEmpty() || (bottom.a <= 0 && top.a <= 0))
        return;
    // Spans the whole rect, so that the parts join without a step in colour.
    const Gradient gradient{Shown(bottom), Shown(top), rect.min.y, rect.max.y};
    // A turned box gets a corner of at least one pixel, as its slanted sides are smoothed by the
    // picture's edge.
    const float wanted = std::max(std::round(std::max(radius, border) * _scale), _upright ? 0.0f : 1.0f);
    // Two corners must fit along the shorter side. The tolerance keeps 7.9999 from becoming 7.
    const float pixels = std::min(wanted, std::floor(HalfShorterSide(rect) * _scale + kTolerance));
    if (pixels < 1)
        return DrawPlain(rect, gradient);

    const float extent = pixels / _scale;
    const int texels = CornerTexels(Saturate(pixels));
    // At scale 2 a radius of 21 is 42 pixels, drawn with 48 texels of 21 / 48 = 0.4375 units.
    // Radius and border are asked for in such texels, so they come out right once scaled.
    const float texel = extent / static_cast<float>(texels);
    const auto inTexels = [&](float length) { return std::min(Saturate(std::round(length / texel)), texels); };
    const AtlasEntry& corner =
        _atlas.CornerEntry(texels, inTexels(radius), border > 0 ? std::max(inTexels(border), 1) : 0);
    if (corner.size.x == 0)
        return;

    const Vec2 outside = corner.uvTopLeft;
    // The picture is `texels` + 2 wide. Without its last texel it covers the span from one texel
    // outside the rect to `inner`.
    const Vec2 inside = corner.uvBottomRight - (corner.uvBottomRight - outside) / corner.size;
    const Rect inner = Inset(rect, extent);
    // Mirrored coordinates let one picture serve all four corners. The middle column and row have
    // equal coordinates on both sides, and so stretch a single line of it.
    const Grid grid{{rect.min - texel, inner.min, inner.max, rect.max + texel}, {outside, inside, inside, outside}};
    const bool plainSides = _crisp && border <= 0;
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Sides on whole pixels need no smoothing, so then just the corners use the picture;
            // otherwise all eight outer cells do. With a border the centre stays open.
            if (plainSides ? row != 1 && column != 1 : row != 1 || column != 1)
                DrawCell(grid, column, row, gradient);
        }
    }
    if (plainSides) {
        // The three parts meet without overlapping, or a see-through colour would be painted
        // twice.
        DrawPlain({{inner.min.x, rect.min.y}, {inner.max.x, inner.min.y}}, gradient);
        DrawPlain({{inner.min.x, inner.max.y}, {inner.max.x, rect.max.y}}, gradient);
        DrawPlain({{rect.min.x, inner.min.y}, {rect.max.x, inner.max.y}}, gradient);
    } else if (border <= 0) {
        DrawPlain(inner, gradient);
    }
}

void BatchPainter::DrawCell(const Grid& grid, std::size_t column, std::size_t row, const Gradient& gradient) {
    const auto at = [](const std::array<Vec2, 4>& lines, std::size_t x, std::size_t y) {
        return Vec2(lines[x].x, lines[y].y);
    };
    const Rect cell{at(grid.places, column, row), at(grid.places, column + 1, row + 1)};
    // Middle cells are empty where two corners meet, as in a pill.
    if (!cell.IsEmpty()) {
        _list.Add(MakeQuad(cell, at(grid.uvs, column, row), at(grid.uvs, column + 1, row + 1), gradient),
                  _atlas.GetTexture());
    }
}

void BatchPainter::DrawPlain(const Rect& rect, const Gradient& gradient) {
    if (rect.IsEmpty())
        return;
    DrawList::Quad quad = MakeQuad(rect, _atlas.White(), _atlas.White(), gradient);
    if (!_upright)
        return _list.Add(quad, _atlas.GetTexture());
    // Free of rounding errors, a panel is seen to reach the viewport's edges.
    for (DrawList::Corner& corner : quad)
        corner.position = _crisp ? glm::round(corner.position) : corner.position;
    _list.AddPlain(quad, _atlas.GetTexture());
}

void BatchPainter::DrawSprite(const Rect& rect, const Sprite& sprite, const SpritePaint& paint) {
    if (sprite.GetShape())
        return DrawBox(rect, *sprite.GetShape(), paint.color);
    // The test takes the rect unturned, so it is skipped for a turned sprite, whose corners may
    // reach further.
    if (paint.color.a <= 0 || rect.IsEmpty() || (paint.rotation == 0 && IsOutside(rect)))
        return;
    Vec4 color = Shown(paint.color);
    // The colour is already multiplied by its alpha, so under premultiplied blending it now adds
    // light and covers nothing.
    if (paint.additive)
        color.a = 0;
    if (paint.slice > 0)
        return DrawSliced(Snap(rect), sprite, paint.slice, color);

    const Vec2 stretch = rect.Size() / sprite.GetSize();
    const AtlasEntry& entry = _atlas.SpriteEntry(sprite, std::max(stretch.x, stretch.y) * Detail(), _greyscale);
    if (entry.size.x == 0)
        return;
    Rect shown = rect;
    const Vec2 misfit = glm::abs(entry.size - rect.Size() * _scale);
    // If picture and place differ by less than a pixel, the quad takes the picture's size, so that
    // texels meet pixels one to one: 20 texels for 20.4 pixels are shown 20 wide.
    if (_crisp && paint.rotation == 0 && std::max(misfit.x, misfit.y) < 1) {
        shown.min = Snap(rect.min);
        shown.max = shown.min + entry.size / _scale;
    }
    DrawList::Quad quad = MakeQuad(shown, {entry.uvTopLeft.x, entry.uvBottomRight.y},
                                   {entry.uvBottomRight.x, entry.uvTopLeft.y}, {color, color});
    if (paint.rotation != 0) {
        const float angle = glm::radians(paint.rotation);
        const glm::mat2 turn{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)};
        // Turned in pixels, after the placement, so that uneven axes cannot skew the turn.
        const Vec2 center = _placement.ToPixels(rect.Center());
        for (DrawList::Corner& corner : quad)
            corner.position = center + turn * (corner.position - center);
    }
    _list.Add(quad, _atlas.GetTexture());
}

void BatchPainter::DrawSliced(const Rect& rect, const Sprite& sprite, float slice, Vec4 color) {
    // Drawn for its natural size, whatever the rect, as the middle alone is meant to stretch.
    const AtlasEntry& entry = _atlas.SpriteEntry(sprite, Detail(), _greyscale);
    if (entry.size.x == 0)
        return;
    const Vec2 uvMin(entry.uvTopLeft.x, entry.uvBottomRight.y);
    const Vec2 uvMax(entry.uvBottomRight.x, entry.uvTopLeft.y);
    // A slice of 20 on a sprite of 100 by 50 takes 0.2 of the width and 0.4 of the height. The
    // limit of a half keeps opposite edges from crossing.
    const Vec2 uvEdge = (uvMax - uvMin) * glm::min(slice / sprite.GetSize(), 0.5f);
    const Rect inner = Inset(rect, std::min(slice, HalfShorterSide(rect)));
    const Grid grid{{rect.min, inner.min, inner.max, rect.max}, {uvMin, uvMin + uvEdge, uvMax - uvEdge, uvMax}};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column)
            DrawCell(grid, column, row, {color, color});
    }
}

void BatchPainter::DrawText(Vec2 place, const TextLayout& text, const TextPaint& paint) {
    const float em = paint.fontSize * paint.scale;
    const Vec2 size = text.Size() * em;
    const Vec2 lowerLeft = place - size * paint.pivot;
    // Grown by half an em for letters and outlines that reach past the measured size.
    if (paint.color.a <= 0 || em <= 0 || IsOutside(Inset({lowerLeft, lowerLeft + size}, -em / 2)))
        return;
    // All outlines lie under all letters.
    if (paint.outline > 0 && paint.outlineColor.a > 0)
        DrawGlyphs(place, text, paint, paint.outline);
    DrawGlyphs(place, text, paint, 0);
}

void BatchPainter::DrawGlyphs(Vec2 place, const TextLayout& text, const TextPaint& paint, float outline) {
    const float em = paint.fontSize * paint.scale;
    const float detail = Detail();
    // Glyphs are requested without `paint.scale`, so animating it draws no new ones. Font size 20,
    // detail 2 and scale 1.5 give 40 texels of 0.75 units, which is the `em` of 30.
    const float unitsPerTexel = paint.scale / detail;
    const Color opacity{1, 1, 1, paint.color.a};
    const Vec4 usual = Shown(outline > 0 ? paint.outlineColor * opacity : paint.color);
    float baseline = place.y + (text.Size().y * (1 - paint.pivot.y) - TextLayout::kBaseline) * em;
    for (const TextLine& line : text.Lines()) {
        Vec2 start(place.x - line.width * em * paint.pivot.x, baseline);
        // Text that is being scaled would jump from pixel to pixel if snapped.
        if (paint.scale == 1)
            start = Snap(start);
        baseline -= TextLayout::kLineHeight * em;
        for (const PlacedGlyph& glyph : line.glyphs) {
            // Ends the whole text, so glyphs must come in the order of their characters through
            // all lines.
            if (paint.visibleCharacters >= 0 && glyph.character >= paint.visibleCharacters)
                return;
            const AtlasEntry& entry =
                _atlas.GlyphEntry(*glyph.font, glyph.id, paint.fontSize * detail, outline * detail);
            if (entry.size.x == 0)
                continue;
            const Vec4 color = glyph.color && outline <= 0 ? Shown(*glyph.color * opacity) : usual;
            // `corner` is the upper-left one, so the height is taken off to reach the lower left.
            const Vec2 min = start + glyph.position * em + (entry.corner - Vec2(0, entry.size.y)) * unitsPerTexel;
            _list.Add(MakeQuad({min, min + entry.size * unitsPerTexel}, {entry.uvTopLeft.x, entry.uvBottomRight.y},
                               {entry.uvBottomRight.x, entry.uvTopLeft.y}, {color, color}),
                      _atlas.GetTexture());
        }
    }
}

void BatchPainter::DrawTexture(const Rect& rect, const gl::RenderTarget& target, Color color) {
    // A render target's first row is its lowest, so v is not flipped as it is for atlas pictures.
    _list.Add(MakeQuad(Snap(rect), Vec2(0), Vec2(1), {Shown(color), Shown(color)}), target.GetTexture());
}

void BatchPainter::SetCuts(std::span<const HalfPlane> cuts) {
    // Normals need the inverse transpose to stay at right angles to their edge. With scale 2 and
    // origin x 10, normal (1, 0) and distance 5 become (0.5, 0) and 10, an edge at pixel 20 = 10 +
    // 2 * 5.
    const glm::mat2 normalsToPixels = glm::transpose(glm::inverse(_placement.axes));
    std::vector<HalfPlane> inPixels;
    for (const HalfPlane& cut : cuts) {
        const Vec2 normal = normalsToPixels * cut.normal;
        inPixels.push_back({normal, cut.distance + glm::dot(normal, _placement.origin)});
    }
    _list.SetCuts(inPixels);
}

DrawList::Quad BatchPainter::MakeQuad(const Rect& rect, Vec2 uvMin, Vec2 uvMax, const Gradient& gradient) const {
    // Cells that reach a texel beyond the rect carry the gradient on past its ends.
    const Vec4 bottom = gradient.At(rect.min.y);
    const Vec4 top = gradient.At(rect.max.y);
    return {{{_placement.ToPixels(rect.min), uvMin, bottom},
             {_placement.ToPixels({rect.max.x, rect.min.y}), {uvMax.x, uvMin.y}, bottom},
             {_placement.ToPixels(rect.max), uvMax, top},
             {_placement.ToPixels({rect.min.x, rect.max.y}), {uvMin.x, uvMax.y}, top}}};
}

Vec4 BatchPainter::Shown(Color color) const {
    color = color * _tint;
    const Vec3 rgb(color.r, color.g, color.b);
    // Grey is taken after the tint, and the alpha multiplied in last: (1, 0.5, 0) at alpha 0.5
    // becomes (0.5, 0.25, 0, 0.5).
    return Vec4(_greyscale ? Vec3(Luminance(rgb)) : rgb, 1) * Clamp01(color.a);
}

bool BatchPainter::IsOutside(const Rect& rect) const {
    const Vec2 center = _placement.ToPixels(rect.Center());
    // Half the size of the upright box around the mapped rect: a 10 by 10 square turned by 45
    // degrees at scale 1 gives about 7.07 each way.
    const Vec2 half =
        (glm::abs(_placement.axes[0]) * rect.Size().x + glm::abs(_placement.axes[1]) * rect.Size().y) / 2.0f;
    return Rect{center - half, center + half}.Intersection(_list.GetClip()).IsEmpty();
}

Vec2 BatchPainter::Snap(Vec2 local) const {
    // The bias settles the many edges that fall exactly between two pixels.
    constexpr float kBias = 0.01f;
    // Dividing by `_scale` alone undoes the placement, as crisp axes are that scale without a
    // turn. Both 10.4995 and 10.5005 pixels end at 11.
    return _crisp ? (glm::round(_placement.ToPixels(local) + kBias) - _placement.origin) / _scale : local;
}

Rect BatchPainter::Snap(const Rect& rect) const {
    return {Snap(rect.min), Snap(rect.max)};
}

float BatchPainter::WholePixels(float length) const {
    // A thin line keeps at least one pixel: at scale 2, a length of 0.2 becomes 0.5.
    return length > 0 && _crisp ? std::max(std::round(length * _scale), 1.0f) / _scale : length;
}

float BatchPainter::Detail() const {
    const float relative = _scale / _pixelsPerUnit;
    if (relative >= kSmallestNearScale && relative <= kLargestNearScale)
        return _pixelsPerUnit;
    // Goes by powers of two, picked so that a picture is enlarged 1.3 times at most: a relative
    // scale of 2 gives 2, and 3 gives 4. Small scales stop at a half.
    return _pixelsPerUnit * std::max(std::exp2(std::ceil(std::log2(relative / kLargestNearScale))), kSmallestDetail);
}

} // namespace fh
