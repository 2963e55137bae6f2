/*
 * Paints a picture of a model on the processor. The constructor reads the pose and the framing
 * from markup; Draw builds the mesh, turns it toward the viewer and collects its triangles in a
 * batch. An Easel with several samples to a pixel then takes the opaque triangles first and the
 * blended ones after, which its depth test depends on. The samples are averaged into a bitmap, and
 * ink is finally laid around the figure.
 */
#include "engine/model/Portrait.h"

#include "engine/core/Text.h"
#include "engine/model/MarkupValues.h"
#include "engine/model/MeshBuilder.h"
#include "engine/model/ModelLibrary.h"
#include "engine/world/WorldBatch.h"

#include <glm/gtc/matrix_transform.hpp>

namespace fh {
namespace {

// Counted along one axis, so a pixel is the mean of nine samples.
constexpr int kSamples = 3;
/// Shares of the picture's side.
constexpr float kOutline = 0.02f;
// The rest is margin for the outline: at 256 pixels the figure spans about 235.5 and leaves 10 on
// either side, while the ink reaches about 5.
constexpr float kFilled = 0.92f;
/// From the viewer to the model, in the model's radii.
constexpr float kDistance = 5;

Vec2 Project(Vec3 point) {
    return Vec2(point) / point.z;
}

// Twice the signed area of the triangle: positive when the point is to the left of the way from a
// to b, zero on the line.
float Edge(Vec2 a, Vec2 b, Vec2 point) {
    return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

/// Premultiplied colours with depths, bottom row first, that triangles are painted into.
class Easel {
public:
    /// `frame` is the part of the projected plane that must fit.
    Easel(glm::ivec2 size, const Rect& frame, float zoom, Vec2 shift)
        : _size(size), _colors(static_cast<std::size_t>(size.x * size.y), Vec4(0)), _nearness(_colors.size(), 0) {
        // The smaller scale serves both axes, which keeps the proportions and fits the whole
        // frame. The lower bound avoids dividing by zero when the frame is flat.
        const Vec2 scales = Vec2(size) / glm::max(frame.Size(), 1e-6f);
        _scale = std::min(scales.x, scales.y) * kFilled * zoom;
        _offset = Vec2(size) * (0.5f + shift) - frame.Center() * _scale;
    }

    void Paint(const std::vector<WorldVertex>& vertices, bool opaque) {
        for (std::size_t i = 0; i < vertices.size(); i += 3)
            PaintTriangle(&vertices[i], opaque);
    }

    /// The mean of the samples of one pixel.
    Vec4 Pixel(int x, int y) const {
        Vec4 sum(0);
        for (int sample = 0; sample < kSamples * kSamples; ++sample)
            sum += _colors[IndexOf(x * kSamples + sample % kSamples, y * kSamples + sample / kSamples)];
        // Additive light can push premultiplied samples above one, which would overflow the byte
        // made from them.
        return glm::min(sum / static_cast<float>(kSamples * kSamples), 1.0f);
    }

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y * _size.x + x); }

    void PaintTriangle(const WorldVertex* corners, bool opaque) {
        std::array<Vec2, 3> at;
        Vec3 nearness;
        glm::mat3x4 colors;
        for (int i = 0; i < 3; ++i) {
            at[static_cast<std::size_t>(i)] = Project(corners[i].position) * _scale + _offset;
            // Unlike the depth itself, its inverse varies linearly across the picture, so the
            // weights below can blend it directly.
            nearness[i] = 1 / corners[i].position.z;
            colors[i] = Vec4(corners[i].color) / 255.0f;
        }
        const float area = Edge(at[0], at[1], at[2]);
        if (area == 0)
            return;
        const glm::ivec2 low(glm::max(glm::min(at[0], glm::min(at[1], at[2])), 0.0f));
        const glm::ivec2 high(glm::min(glm::max(at[0], glm::max(at[1], at[2])), Vec2(_size - 1)));
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 point = Vec2(x, y) + 0.5f;
                // Dividing by the signed area makes the weights positive inside whichever way the
                // triangle winds, so both its sides are painted. For corners (0,0), (4,0), (0,4)
                // and the point (1.5,0.5) the area is 16 and the weights are 0.5, 0.375 and 0.125.
                const Vec3 weights =
                    Vec3(Edge(at[1], at[2], point), Edge(at[2], at[0], point), Edge(at[0], at[1], point)) / area;
                if (weights.x >= 0 && weights.y >= 0 && weights.z >= 0)
                    Cover(IndexOf(x, y), colors * weights, glm::dot(nearness, weights), opaque);
            }
        }
    }

    // A sample behind the nearest opaque one is dropped, and equal depth passes. Blended colours
    // leave the depth alone, so several can pile up in the order they are given. With
    // premultiplied colour, an alpha of zero simply adds light.
    void Cover(std::size_t index, Vec4 color, float nearness, bool opaque) {
        if (nearness < _nearness[index])
            return;
        _colors[index] = color + _colors[index] * (1 - color.a);
        if (opaque)
            _nearness[index] = nearness;
    }

    glm::ivec2 _size;
    std::vector<Vec4> _colors;
    // Zero means infinitely far. It is sized from `_colors`, so it must be declared after it.
    std::vector<float> _nearness;
    float _scale = 1;
    Vec2 _offset{0};
};

Rect FrameAround(const Mesh& mesh, const Mat4& view) {
    Rect frame{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Face& face : mesh.faces) {
        // Shadows and glows don't count toward the frame, or they would make the figure itself
        // smaller.
        if (face.blend == Blend::Shadow || face.blend == Blend::Add)
            continue;
        for (const std::uint32_t corner : face.corners) {
            const Vec2 point = Project(Vec3(view * Vec4(mesh.points[corner], 1)));
            frame = {glm::min(frame.min, point), glm::max(frame.max, point)};
        }
    }
    return frame;
}

/// How far the figure, grown by `reach` pixels, covers a pixel.
float GrownCover(const Bitmap& figure, int x, int y, float reach) {
    constexpr float kSolid = 0.5f;
    const int span = Saturate(reach) + 1;
    float cover = 0;
    for (int row = std::max(0, y - span); row <= std::min(figure.height - 1, y + span); ++row) {
        for (int column = std::max(0, x - span); column <= std::min(figure.width - 1, x + span); ++column) {
            const float alpha = static_cast<float>(figure.At(column, row)[3]) / 255;
            // Cover fades over the last pixel: with a reach of 5.12 and full alpha, a distance of
            // 6 gives 0.12 and a distance of 5 gives 1.
            if (alpha >= kSolid)
                cover = std::max(cover, reach + alpha - glm::length(Vec2(column - x, row - y)));
        }
    }
    return Clamp01(cover);
}

Bitmap Outlined(const Bitmap& figure, Color ink) {
    const float reach = kOutline * static_cast<float>(std::min({figure.width, figure.height, 256}));
    const Vec4 inkBytes = Vec4(ink.r, ink.g, ink.b, 1) * ink.a * 255.0f;
    Bitmap picture = figure;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            std::uint8_t* pixel = picture.At(x, y);
            // Ink fills just what the figure leaves bare, so it lies beneath soft edges. Cover is
            // measured on the untouched figure, as ink would otherwise grow from ink.
            const float bare = 1 - static_cast<float>(pixel[3]) / 255;
            const float share = bare > 0 ? bare * GrownCover(figure, x, y, reach) : 0;
            for (int channel = 0; channel < Bitmap::kChannels; ++channel)
                pixel[channel] = Saturate<std::uint8_t>(pixel[channel] + inkBytes[channel] * share + 0.5f);
        }
    }
    return picture;
}

} // namespace

Portrait::Portrait(const ModelBone& root, const Markup& element)
    : _focus(element.Get("focus")), _hidden(element.Get("hide")) {
    const MarkupValues values(element);
    values.Allow("name focus hide yaw pitch roll zoom shift size outline");
    if (!_focus.empty() && !root.Find(_focus))
        values.Fail("focus", "names no bone");
    // The rightmost turn applies first: yaw, then pitch, then roll. The half turn in yaw makes a
    // model at yaw 0 face the viewer.
    _rotation = FromEuler(kForward * values.Number("roll", 0)) * FromEuler(kRight * -values.Number("pitch", 12)) *
                FromEuler(kUp * (180 - values.Number("yaw", 30)));
    _zoom = values.Number("zoom", 1);
    _shift = values.Vector("shift", Vec2(0));
    _size = values.Number("size", 256);
    _ink = values.Shade("outline").value_or(Color::Parse("ink").value_or(Color{0, 0, 0, 1}));
}

Bitmap Portrait::Draw(const ModelBone& root, int width, int height) const {
    const std::vector<std::string_view> hidden = Text::Split(_hidden);
    const std::unique_ptr<Mesh> mesh = BuildModelMesh(root, hidden);
    const std::unique_ptr<Mesh> focus = _focus.empty() ? nullptr : BuildModelMesh(root, hidden, _focus);
    const Mesh& subject = focus ? *focus : *mesh;
    // Centres the subject on the origin, turns it, then moves it away. The distance comes from the
    // whole mesh even with a focus, because the whole mesh is painted.
    const Mat4 view = glm::translate(Mat4(1), kForward * mesh->radius * kDistance) * glm::mat4_cast(_rotation) *
                      glm::translate(Mat4(1), -subject.center);

    WorldBatch batch;
    batch.Begin({.view = view}, Sunlight{});
    batch.Add(*mesh, Mat4(1), {});
    Easel easel(glm::ivec2(width, height) * kSamples, FrameAround(subject, view), _zoom, _shift);
    easel.Paint(batch.Opaque(), true);
    easel.Paint(batch.Blended(), false);

    Bitmap figure(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The easel's first row is the bottom one and the bitmap's is the top, hence the
            // flipped y.
            const glm::u8vec4 bytes(easel.Pixel(x, height - 1 - y) * 255.0f + 0.5f);
            std::copy_n(&bytes.r, Bitmap::kChannels, figure.At(x, y));
        }
    }
    return Outlined(figure, _ink);
}

} // namespace fh
