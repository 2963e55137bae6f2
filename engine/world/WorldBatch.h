#pragma once

#include "engine/model/Mesh.h"

#include <glm/gtc/type_precision.hpp>

namespace fh {

class Camera;
class Drawable;

/// A corner of a triangle that is ready to draw: in the viewer's space, lit, and premultiplied.
struct WorldVertex {
    Vec3 position;
    glm::u8vec4 color;
};

/// What a face is multiplied by when it is turned to the light, and when it is turned away.
struct Sunlight {
    Color sun{1.0f, 0.99f, 0.95f};
    Color shade{0.56f, 0.56f, 0.73f};
};

/// How one mesh is recoloured; see `Material`.
struct MeshLook {
    Color tint;
    Color dye{1, 1, 1, 0};
    Color emission{0, 0, 0, 1};
    /// Makes every face add its light.
    bool additive = false;
};

/// Turns what a viewer sees into three lists of triangles, each of which takes one draw call. Placing, culling and
/// lighting happen here, once a face, so the graphics card only fills in colours. The light keeps its place beside the
/// viewer, so that a model looks the same in the battle, in a preview and in its portrait.
class WorldBatch {
public:
    struct Viewer {
        Mat4 view{1};
        /// What is seen at a distance of 1.
        Rect window{Vec2(-1), Vec2(1)};
        float farClip = std::numeric_limits<float>::max();
    };

    /// Starts afresh with all that the camera sees. `visible` is the part of its picture that matters, from -1 to 1.
    void Collect(const Camera& camera, float aspect, const Rect& visible = {Vec2(-1), Vec2(1)});
    void Begin(const Viewer& viewer, const Sunlight& light);

    void Add(const Mesh& mesh, const Mat4& placement, const MeshLook& look);
    /// An unlit, two-sided triangle of the world.
    void AddTriangle(const std::array<Vec3, 3>& corners, const std::array<Color, 3>& colors, Blend blend);

    bool Sees(Vec3 center, float radius) const;
    /// The viewer's right, up and forward in the world.
    glm::mat3 ViewerAxes() const { return glm::transpose(glm::mat3(_viewer.view)); }

    // In drawing order.
    const std::vector<WorldVertex>& Opaque() const { return _opaque; }
    const std::vector<WorldVertex>& Shadows() const { return _shadows; }
    const std::vector<WorldVertex>& Blended() const { return _blended; }

private:
    /// A bit for each side of the view that a point lies beyond.
    std::uint8_t Beyond(Vec3 point, float margin = 0) const;
    void AddFace(const Face& face, const MeshLook& look, float handedness);
    void Push(Vec3 position, Vec3 color, float alpha, Blend blend);

    Viewer _viewer;
    Vec3 _sun{1};
    Vec3 _shade{1};
    std::vector<WorldVertex> _opaque;
    std::vector<WorldVertex> _shadows;
    std::vector<WorldVertex> _blended;
    /// What `Collect` draws, kept from frame to frame for its storage.
    std::vector<std::pair<float, const Drawable*>> _seen;
    // Of the mesh being added.
    std::vector<Vec3> _points;
    std::vector<std::uint8_t> _beyond;
};

} // namespace fh
