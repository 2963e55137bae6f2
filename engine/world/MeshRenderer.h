#pragma once

#include "engine/model/Mesh.h"
#include "engine/world/Drawable.h"

namespace fh {

/// Shows a mesh. Its material, tint and flash also reach the renderers below it, so those of a model's first
/// renderer (the object "Model") colour the whole model.
class MeshRenderer : public Drawable {
public:
    static void Describe(Type<MeshRenderer>& type);

    Ref<Mesh> GetMesh() const { return _mesh; }
    /// Shows nothing for an empty one.
    void SetMesh(Ref<Mesh> mesh) { _mesh = mesh; }
    Ref<Material> GetMaterial() const { return _material; }
    void SetMaterial(Ref<Material> material) { _material = material; }
    Color GetTint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    /// Lights up for an instant, as when struck.
    void Flash();

    void Draw(WorldBatch& batch) const override;
    void OnEnable() override;

private:
    const MeshRenderer* Above() const;
    float FlashStrength() const;
    Mat4 TurnToViewer(const glm::mat3& viewerAxes) const;

    Ref<Mesh> _mesh;
    Ref<Material> _material;
    Color _tint;
    /// Seen from the side, it and the renderers below are drawn turned this many degrees to the viewer and leaning
    /// back, so that a face shows from above. No object moves.
    float _cheat = 0;
    double _flashEnd = 0;
    /// Looked up when first drawn after being enabled.
    mutable std::optional<Ref<MeshRenderer>> _above;
};

/// A soft dark spot on the ground below its object, smaller and fainter as the object rises.
class BlobShadow : public Drawable {
public:
    static void Describe(Type<BlobShadow>& type);

    void Draw(WorldBatch& batch) const override;

private:
    float _radius = 0.4f;
    Color _color{0.05f, 0.06f, 0.16f, 0.36f};
    /// The ground is at world height 0 unless this is set; then it is wherever the object stands.
    bool _underfoot = false;
};

} // namespace fh
