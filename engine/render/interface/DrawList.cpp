/*
 * Collects a frame's interface quads as triangles in memory and replays them as a short run of
 * draw calls. `Begin` empties the lists; `Add` and `AddPlain` lead through `AddClipped`, which
 * trims a quad to the clip rectangle and the cuts, to `AddPolygon`, which extends the last batch
 * or opens a new one. `Submit` uploads the lists and draws the batches in the order they were
 * added, so later quads cover earlier ones. Wide opaque quads are also noted as bands, from which
 * `Uncovered` finds the rows still open. `SetClip` drops the cuts, so `SetCuts` has to follow it.
 */
#include "engine/render/interface/DrawList.h"

#include <GLES3/gl3.h>

namespace fh {

namespace {

using Corner = DrawList::Corner;

/// From this share of the viewport up, skipping the texture saves a software renderer more than a draw call costs.
constexpr float kLargeShare = 0.02f;
/// Beyond this many batches, none is started for speed alone.
constexpr std::size_t kBatchBudget = 40;

// Maps pixels to clip space with the origin at the lower left: on a screen 1920 wide, x = 480
// becomes 0.25 * 2 - 1 = -0.5.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
uniform vec2 screenSize;
out vec2 uv;
out vec4 color;
void main() {
    uv = uvIn;
    color = colorIn;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kTexturedShader = R"(
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

constexpr std::string_view kPlainShader = R"(
in vec4 color;
out vec4 result;
void main() { result = color; })";

Rect BoundsOf(const DrawList::Quad& quad) {
    Rect bounds{quad[0].position, quad[0].position};
    for (const Corner& corner : quad)
        bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
    return bounds;
}

// Two negative sides would multiply to a positive area, hence the test for emptiness first.
float AreaOf(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

/// `spare` lends its storage, so that a frame's many cuts allocate nothing once the lists have grown.
void Cut(std::vector<Corner>& polygon, const HalfPlane& plane, std::vector<Corner>& spare) {
    // Signed distance to the plane, given a normal of length one: zero or more is the side that is
    // kept.
    const auto depth = [&](const Corner& corner) { return glm::dot(plane.normal, corner.position) - plane.distance; };
    if (std::ranges::all_of(polygon, [&](const Corner& corner) { return depth(corner) >= 0; }))
        return;
    std::vector<Corner>& kept = spare;
    kept.clear();
    for (std::size_t index = 0; index < polygon.size(); ++index) {
        const Corner& from = polygon[index];
        const Corner& to = polygon[(index + 1) % polygon.size()];
        if (depth(from) >= 0)
            kept.push_back(from);
        // Both ends on one side: the edge does not cross the plane and adds no new corner.
        if ((depth(from) >= 0) == (depth(to) >= 0))
            continue;
        // The ends lie on different sides, so the divisor cannot be zero. Depths of 3 and -1 give
        // 3 / 4: the new corner sits three quarters of the way along, with its uv and color
        // blended alike.
        const float share = depth(from) / (depth(from) - depth(to));
        kept.push_back({glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share),
                        glm::mix(from.color, to.color, share)});
    }
    // `kept` is `spare` itself, so the swap hands the result to `polygon` and leaves the old
    // storage for the next cut.
    std::swap(polygon, kept);
}

} // namespace

DrawList::DrawList()
    : _textured(kVertexShader, kTexturedShader), _plain(kVertexShader, kPlainShader),
      _buffer(sizeof(Vertex), {{2, gl::Attribute::Floats, offsetof(Vertex, position)},
                               {2, gl::Attribute::Floats, offsetof(Vertex, uv)},
                               {4, gl::Attribute::UnitBytes, offsetof(Vertex, color)}}) {}

void DrawList::Begin(const Rect& viewport) {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _bands.clear();
    _viewport = viewport;
    SetClip(viewport);
}

void DrawList::SetClip(const Rect& clip) {
    // Staying within the viewport lets a quad that fills the clip be compared with the viewport
    // itself.
    _clip = clip.Intersection(_viewport);
    _cuts.clear();
}

void DrawList::Add(const Quad& quad, const gl::Texture& texture) {
    AddClipped(quad, Mode::Textured, &texture);
}

void DrawList::AddPlain(const Quad& quad, const gl::Texture& texture) {
    const Rect area = BoundsOf(quad).Intersection(_clip);
    const bool opaque = std::ranges::all_of(quad, [](const Corner& corner) { return corner.color.a >= 1; });
    // Cuts could remove part of the area, so only an uncut quad counts as cover. This has to
    // precede adding the quad, because `NoteOpaque` may empty the lists and this quad must remain.
    if (opaque && _cuts.empty())
        NoteOpaque(area);
    // In a viewport of 1000 by 500 the limit is about 10000 square pixels: a 100 by 90 quad stays
    // textured and can share its neighbours' batch.
    if (AreaOf(area) < AreaOf(_viewport) * kLargeShare || _batches.size() >= kBatchBudget)
        Add(quad, texture);
    else
        AddClipped(quad, opaque ? Mode::PlainOpaque : Mode::Plain, nullptr);
}

Rect DrawList::Uncovered() const {
    Rect open = _viewport;
    // Bands come in drawing order, so one pass may meet them in the wrong order. With rows 0 to
    // 100 and bands 80-90, then 90-100, the first pass lowers the top to 90 and the second to 80;
    // the third changes nothing and ends the loop. A band touching neither edge is ignored.
    for (Rect before; std::exchange(before, open) != open && !open.IsEmpty();) {
        for (const Rect& band : _bands) {
            if (band.min.y <= open.min.y)
                open.min.y = std::max(open.min.y, band.max.y);
            if (band.max.y >= open.max.y)
                open.max.y = std::min(open.max.y, band.min.y);
        }
    }
    // Rounds outwards, so a partly covered row counts as open: 10.4 to 89.6 becomes 10 to 90.
    return {glm::floor(open.min), glm::ceil(open.max)};
}

void DrawList::Submit(Vec2 screenSize) {
    if (_indices.empty())
        return;
    _buffer.SetVertices(_vertices);
    _buffer.SetIndices(_indices);
    // A uniform belongs to its program and is set on the one in use, so each shader is bound and
    // given the size.
    for (const gl::Shader* shader : {&_textured, &_plain}) {
        shader->Use();
        glUniform2f(shader->Uniform("screenSize"), screenSize.x, screenSize.y);
    }
    glActiveTexture(GL_TEXTURE0);
    // Colors are premultiplied, so the source is added without scaling it by its alpha again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Batch& batch : _batches) {
        (batch.mode == Mode::Textured ? _textured : _plain).Use();
        (batch.mode == Mode::PlainOpaque ? glDisable : glEnable)(GL_BLEND);
        if (batch.texture)
            batch.texture->Bind();
        _buffer.Draw(batch.first, batch.count);
    }
    glDisable(GL_BLEND);
}

void DrawList::AddClipped(const Quad& quad, Mode mode, const gl::Texture* texture) {
    const Rect bounds = BoundsOf(quad);
    const Rect shown = bounds.Intersection(_clip);
    if (shown.IsEmpty())
        return;
    // An untouched quad skips the copy and the cutting.
    if (shown == bounds && _cuts.empty())
        return AddPolygon(quad, mode, texture);

    std::vector<Corner>& polygon = _polygon;
    polygon.assign(quad.begin(), quad.end());
    Cut(polygon, {{1, 0}, _clip.min.x}, _spare);
    Cut(polygon, {{0, 1}, _clip.min.y}, _spare);
    // An upper limit is written as a negated lower one: with a right edge of 800, a corner at 810
    // has depth -810 + 800 = -10 and is cut off.
    Cut(polygon, {{-1, 0}, -_clip.max.x}, _spare);
    Cut(polygon, {{0, -1}, -_clip.max.y}, _spare);
    for (const HalfPlane& cut : _cuts)
        Cut(polygon, cut, _spare);
    AddPolygon(polygon, mode, texture);
}

void DrawList::AddPolygon(std::span<const Corner> corners, Mode mode, const gl::Texture* texture) {
    // Cutting can leave nothing, or too little for a triangle.
    if (corners.size() < 3)
        return;
    // Only the last batch may grow; joining an earlier one would change what covers what.
    if (_batches.empty() || _batches.back().mode != mode || _batches.back().texture != texture)
        _batches.push_back({mode, texture, _indices.size()});

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const Corner& corner : corners) {
        // Adding a half rounds to nearest when the conversion truncates: 0.5 becomes 128.0, and 1
        // becomes 255.5, stored as 255. The clamp keeps the value within a byte.
        const glm::u8vec4 color(glm::clamp(corner.color, 0.0f, 1.0f) * 255.0f + 0.5f);
        _vertices.push_back({corner.position, corner.uv, {color.r, color.g, color.b, color.a}});
    }
    // A fan around the first corner, valid because cutting a convex quad by planes leaves it
    // convex. Four corners from index 8 give 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t next = first + 2; next < _vertices.size(); ++next)
        _indices.insert(_indices.end(), {first, next - 1, next});
    _batches.back().count = _indices.size() - _batches.back().first;
}

void DrawList::NoteOpaque(const Rect& area) {
    if (area.IsEmpty() || area.min.x > _viewport.min.x || area.max.x < _viewport.max.x)
        return;
    _bands.push_back(area);
    // Nothing under a screen-filling panel needs drawing.
    if (area == _viewport) {
        // The band just noted stays, so `Uncovered` still knows that the screen is filled.
        _vertices.clear();
        _indices.clear();
        _batches.clear();
    }
}

} // namespace fh
