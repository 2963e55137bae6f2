/*
 * Sorts what the camera sees from far to near and has each drawable add its meshes or triangles,
 * which end up as coloured vertices in the viewer's space. `Begin` sets the viewer and light and
 * empties the lists, so it has to come before anything is added. A mesh is culled first as a ball,
 * then face by face, and the faces that remain are lit and pushed to the list for their blend.
 */
#include "engine/world/WorldBatch.h"

#include "engine/scene/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/Drawable.h"

namespace fh {
namespace {

/// Over the viewer's left shoulder.
const Vec3 kToLight = glm::normalize(Vec3(-0.32f, 0.66f, -0.68f));
/// The light reaches round to faces that are turned a little away from it.
constexpr float kWrap = 0.45f;
// With `kWrap`, a face is fully lit once the cosine of its angle to the light reaches 0.86, and
// fully shaded below -0.70.
constexpr float kContrast = 0.64f;
// The weights add up to 1, so a grey of 0.5 has a brightness of 0.5, and with the gain of 2 it
// takes on exactly the dye's colour.
constexpr Vec3 kBrightness{0.35f, 0.45f, 0.2f};

Vec3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

Vec3 Recolored(const Color& color, const MeshLook& look) {
    constexpr float kDyeGain = 2;
    const Vec3 own = Rgb(color) * Rgb(look.tint);
    if (look.dye.a <= 0)
        return own;
    return glm::mix(own, Rgb(look.dye) * glm::dot(own, kBrightness) * kDyeGain, look.dye.a);
}

} // namespace

void WorldBatch::Collect(const Camera& camera, float aspect, const Rect& visible) {
    const Rect window = camera.Window(aspect);
    const auto within = [&](Vec2 point) { return window.Center() + point * window.Size() / 2.0f; };
    const Lighting* lighting = Lighting::For(camera);
    // The sort keys below read `_viewer.view`, so this has to run before them.
    Begin({camera.View(), {within(visible.min), within(visible.max)}, camera.GetFarClip()},
          lighting ? Sunlight{lighting->sun, lighting->shade} : Sunlight{});

    // From far to near, for the sake of what is see-through.
    std::vector<std::pair<float, const Drawable*>>& seen = _seen;
    seen.clear();
    for (const Drawable* drawable : Drawable::All()) {
        const Transform& transform = drawable->GetTransform();
        if (camera.Sees(VisibleLayer(transform)))
            seen.emplace_back((_viewer.view * transform.WorldMatrix()[3]).z, drawable);
    }
    // NaN compares false with everything, which breaks the ordering a sort relies on.
    std::erase_if(seen, [](const auto& entry) { return std::isnan(entry.first); });
    // Objects at equal depth keep the order of `Drawable::All`, so they don't swap from one frame
    // to the next while that order holds.
    std::ranges::stable_sort(seen, std::greater{}, [](const auto& entry) { return entry.first; });
    for (const auto& [distance, drawable] : seen)
        drawable->Draw(*this);
}

void WorldBatch::Begin(const Viewer& viewer, const Sunlight& light) {
    _viewer = viewer;
    _sun = Rgb(light.sun);
    _shade = Rgb(light.shade);
    _opaque.clear();
    _shadows.clear();
    _blended.clear();
}

void WorldBatch::Add(const Mesh& mesh, const Mat4& placement, const MeshLook& look) {
    const glm::mat3 axes(placement);
    // The longest axis stretches the ball: scaled by (1, 3, 2), a radius of 2 becomes 6.
    const float scale = std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
    if (look.tint.a <= 0 || !Sees(Vec3(placement * Vec4(mesh.center, 1)), mesh.radius * scale))
        return;

    const Mat4 toViewer = _viewer.view * placement;
    _points.resize(mesh.points.size());
    _beyond.resize(mesh.points.size());
    for (std::size_t i = 0; i < mesh.points.size(); ++i) {
        _points[i] = Vec3(toViewer * Vec4(mesh.points[i], 1));
        _beyond[i] = Beyond(_points[i]);
    }
    // A mirrored placement reverses the winding of the corners, which would turn every normal
    // inside out.
    const float handedness = glm::determinant(axes) < 0 ? -1 : 1;
    for (const Face& face : mesh.faces) {
        const auto& [a, b, c] = face.corners;
        // Dropped only when all three corners lie beyond one same side. Corners beyond different
        // sides may still span the view.
        if ((_beyond[a] & _beyond[b] & _beyond[c]) == 0)
            AddFace(face, look, handedness);
    }
}

void WorldBatch::AddTriangle(const std::array<Vec3, 3>& corners, const std::array<Color, 3>& colors, Blend blend) {
    for (std::size_t i = 0; i < corners.size(); ++i)
        Push(Vec3(_viewer.view * Vec4(corners[i], 1)), Rgb(colors[i]), colors[i].a, blend);
}

bool WorldBatch::Sees(Vec3 center, float radius) const {
    // The sides of the view slant, so a ball reaches farther across them than its radius.
    constexpr float kSlant = 1.5f;
    return Beyond(Vec3(_viewer.view * Vec4(center, 1)), radius * kSlant) == 0;
}

std::uint8_t WorldBatch::Beyond(Vec3 point, float margin) const {
    // The window is measured at a distance of 1, so it widens with depth: an edge at 1 lies at 10
    // when z is 10.
    const Vec2 low = _viewer.window.min * point.z - margin;
    const Vec2 high = _viewer.window.max * point.z + margin;
    return static_cast<std::uint8_t>((point.x < low.x) | (point.x > high.x) << 1 | (point.y < low.y) << 2 |
                                     (point.y > high.y) << 3 | (point.z < -margin) << 4 |
                                     (point.z - margin > _viewer.farClip) << 5);
}

void WorldBatch::AddFace(const Face& face, const MeshLook& look, float handedness) {
    const Vec3 first = _points[face.corners[0]];
    Vec3 normal = glm::cross(_points[face.corners[1]] - first, _points[face.corners[2]] - first) * handedness;
    // The viewer sits at the origin, so `first` is also the line of sight. A product of 0 or more
    // means the face is edge-on or turned away.
    if (glm::dot(normal, first) >= 0) {
        if (!face.twoSided)
            return;
        normal = -normal;
    }
    const float lit = Clamp01(kWrap + kContrast * glm::dot(normal, kToLight) / glm::length(normal));
    // Glow pulls the light toward plain white, so a glow of 1 ignores sun and shade altogether.
    const Vec3 light = glm::mix(glm::mix(_shade, _sun, lit), Vec3(1), face.glow);

    Blend blend = look.additive ? Blend::Add : face.blend;
    // A faded mesh must leave the opaque list to let what is behind it show through.
    if (blend == Blend::Opaque && look.tint.a < 1)
        blend = Blend::Alpha;
    for (std::size_t i = 0; i < face.corners.size(); ++i) {
        const Color& color = face.colors[i];
        Push(_points[face.corners[i]], Recolored(color, look) * light + Rgb(look.emission), color.a * look.tint.a,
             blend);
    }
}

void WorldBatch::Push(Vec3 position, Vec3 color, float alpha, Blend blend) {
    // An alpha of 0 covers nothing under premultiplied blending, so added light can share a list
    // and a draw call with ordinary see-through faces.
    const Vec4 premultiplied(glm::clamp(color, 0.0f, 1.0f) * alpha, blend == Blend::Add ? 0 : alpha);
    std::vector<WorldVertex>& list = blend == Blend::Opaque ? _opaque : blend == Blend::Shadow ? _shadows : _blended;
    // Conversion to a byte cuts off the fraction, so the half makes it round: 0.25 gives 64.25 and
    // is stored as 64.
    list.push_back({position, glm::u8vec4(glm::clamp(premultiplied, 0.0f, 1.0f) * 255.0f + 0.5f)});
}

} // namespace fh
