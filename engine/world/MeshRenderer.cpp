/*
 * Draws meshes and blob shadows by handing triangles to a `WorldBatch`. A mesh's look and turn are
 * gathered at each draw by walking up the chain of renderers above it, so a change on one renderer
 * shows on those below without being copied to them. Only the link to the next renderer up is
 * cached.
 */
#include "engine/world/MeshRenderer.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/world/WorldBatch.h"

#include <glm/gtc/matrix_transform.hpp>

#include <numbers>

namespace fh {
namespace {

constexpr double kFlashSeconds = 0.16;
constexpr float kFlashLight = 0.55f;

const RegisterType<MeshRenderer, Drawable> kMeshRenderer("MeshRenderer");
const RegisterType<BlobShadow, Drawable> kBlobShadow("BlobShadow");

} // namespace

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Field("_mesh", &MeshRenderer::_mesh);
    type.Field("_material", &MeshRenderer::_material);
    type.Field("_tint", &MeshRenderer::_tint);
    type.Field("_cheat", &MeshRenderer::_cheat);
    type.Method("Flash", &MeshRenderer::Flash);
}

void MeshRenderer::Flash() {
    _flashEnd = Time::Now() + kFlashSeconds;
}

void MeshRenderer::Draw(WorldBatch& batch) const {
    if (!_mesh)
        return;
    MeshLook look;
    const Material* material = nullptr;
    float flash = 0;
    Mat4 placement = GetTransform().WorldMatrix();
    // Tints multiply along the chain, the strongest flash wins, and so does the material nearest
    // to this renderer.
    for (const MeshRenderer* renderer = this; renderer; renderer = renderer->Above()) {
        look.tint = look.tint * renderer->_tint;
        flash = std::max(flash, renderer->FlashStrength());
        if (renderer->_cheat > 0)
            placement = renderer->TurnToViewer(batch.ViewerAxes()) * placement;
        if (!material)
            material = renderer->_material.Get();
    }
    if (material)
        look = {look.tint * material->tint, material->dye, material->emission};
    look.emission = Mix(look.emission, Color{}, flash * kFlashLight);
    batch.Add(*_mesh, placement, look);
}

void MeshRenderer::OnEnable() {
    Drawable::OnEnable();
    // The parent may have changed while this was disabled.
    _above.reset();
}

// An unset `_above` means not looked up yet, while an empty reference inside it means that there
// was nothing above.
const MeshRenderer* MeshRenderer::Above() const {
    if (!_above) {
        const Ref<Transform> parent = GetTransform().GetParent();
        _above = parent ? parent->GetComponentInParent<MeshRenderer>() : nullptr;
    }
    // The object may have been moved elsewhere since.
    const MeshRenderer* above = _above->Get();
    // An outdated link counts as none; a new one is looked up only after the next enabling.
    return above && GetTransform().IsChildOf(above->GetTransform()) ? above : nullptr;
}

float MeshRenderer::FlashStrength() const {
    // With 0.08 s left of 0.16 it is 0.5. The initial end of 0 has passed, so it gives no flash.
    return Clamp01(static_cast<float>((_flashEnd - Time::Now()) / kFlashSeconds));
}

// Gives a turn in world space about this renderer's position, so renderers below swing round with
// it and not each about itself.
Mat4 MeshRenderer::TurnToViewer(const glm::mat3& viewerAxes) const {
    // For a viewer straight above.
    constexpr float kLeanDegrees = 20;
    const Mat4& world = GetTransform().WorldMatrix();
    // Near 1 or -1 when the object faces across the view and 0 when it faces along it. A cheat of
    // 30 degrees at 0.5 thus turns it by 15.
    const float sideways = glm::dot(Normalized(Vec3(world[2])), viewerAxes[0]);
    // The right-hand turn applies first. The lean grows with the height of the view's third axis
    // and is nothing for a level viewer.
    const Quat turn = glm::angleAxis(glm::radians(kLeanDegrees) * -viewerAxes[2].y, viewerAxes[0]) *
                      glm::angleAxis(glm::radians(_cheat) * sideways, kUp);
    return glm::translate(glm::translate(Mat4(1), Vec3(world[3])) * glm::mat4_cast(turn), -Vec3(world[3]));
}

void BlobShadow::Describe(Type<BlobShadow>& type) {
    type.Field("_radius", &BlobShadow::_radius);
    type.Field("_color", &BlobShadow::_color);
    type.Field("_underfoot", &BlobShadow::_underfoot);
}

void BlobShadow::Draw(WorldBatch& batch) const {
    constexpr int kSides = 14;
    constexpr float kLift = 0.04f;
    constexpr float kFadePerUnit = 0.2f;
    constexpr float kCore = 0.72f;
    constexpr float kRim = 1.15f;

    const Vec3 position = GetTransform().GetPosition();
    const float ground = _underfoot ? position.y : 0;
    // At 5 units above the ground this is 1 / (1 + 1), which halves both radius and opacity.
    const float nearness = 1 / (1 + std::abs(position.y - ground) * kFadePerUnit);
    const float radius = _radius * std::abs(GetTransform().GetWorldScale().x) * nearness;
    // The lift keeps the spot out of the ground's own plane.
    const Vec3 center(position.x, ground + kLift, position.z);
    if (!batch.Sees(center, radius))
        return;

    const Color dark = _color.WithAlpha(_color.a * nearness);
    const Color clear = _color.WithAlpha(0);
    // The ring closes only if `kForward` is the direction of angle 0, which is (0, 0, 1) below,
    // because the last side ends there after a full turn.
    Vec3 from = kForward * radius;
    for (int side = 1; side <= kSides; ++side) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(side) / kSides;
        const Vec3 to = Vec3(std::sin(angle), 0, std::cos(angle)) * radius;
        // Each side is one evenly dark triangle out to 0.72 of the radius, then two that fade to
        // nothing at 1.15.
        batch.AddTriangle({center, center + from * kCore, center + to * kCore}, {dark, dark, dark}, Blend::Shadow);
        batch.AddTriangle({center + from * kCore, center + from * kRim, center + to * kRim}, {dark, clear, clear},
                          Blend::Shadow);
        batch.AddTriangle({center + from * kCore, center + to * kRim, center + to * kCore}, {dark, clear, dark},
                          Blend::Shadow);
        from = to;
    }
}

} // namespace fh
