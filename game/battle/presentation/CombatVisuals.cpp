/*
 * Two helpers that turn things about the vertical axis only. One copies a target's local heading
 * at every physics step; the other plays a pooled effect at a spawn point and turns it toward its
 * owner.
 */
#include "game/battle/presentation/CombatVisuals.h"

#include "engine/animation/ParticleSystem.h"
#include "game/battle/projectiles/AutoReturnPool.h"

namespace fh {
namespace {

const RegisterType<BindingTransform, Component> kBindingTransform("BindingTransform");
const RegisterType<CombatAnimEventToVFX, Component> kCombatAnimEventToVFX("CombatAnimEventToVFX");

/// `rotation` with the heading of `other`.
Quat WithHeading(Quat rotation, Quat other) {
    // Only the y angle is replaced: (30, 0, 0) with the heading of (0, 90, 0) becomes (30, 90, 0),
    // so a tilt survives.
    Vec3 angles = ToEuler(rotation);
    angles.y = ToEuler(other).y;
    return FromEuler(angles);
}

} // namespace

void BindingTransform::Describe(Type<BindingTransform>& type) {
    type.Field("_target", &BindingTransform::_target);
}

void BindingTransform::FixedUpdate() {
    GetTransform().SetLocalRotation(WithHeading(GetTransform().GetLocalRotation(), _target->GetLocalRotation()));
}

void CombatAnimEventToVFX::Describe(Type<CombatAnimEventToVFX>& type) {
    type.Field("_vfdPrefList", &CombatAnimEventToVFX::_vfdPrefList);
    type.Field("_spawPos", &CombatAnimEventToVFX::_spawPos);
    type.Method("OnCombatToVFXEvent", &CombatAnimEventToVFX::OnCombatToVFXEvent);
}

void CombatAnimEventToVFX::OnCombatToVFXEvent(int index) {
    // An index outside the list throws; a negative one wraps to a huge value in the cast and
    // throws too.
    const GameObject& source = *_vfdPrefList.at(static_cast<std::size_t>(index));
    const Vec3 position = _spawPos->GetPosition();
    Transform& effect = PlayPooledEffect(*source.GetComponent<ParticleSystem>(), position)->GetTransform();
    const Vec3 toOwner = (GetTransform().GetPosition() - position) * Vec3(1, 0, 1);
    effect.SetRotation(WithHeading(effect.GetRotation(), LookRotation(toOwner)));
}

} // namespace fh
