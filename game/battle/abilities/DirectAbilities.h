#pragma once

#include "game/battle/abilities/AbilityBase.h"

namespace fh {

/// Puts its effects on the owner's whole side, however far away.
class BuffAbilityLogic : public AbilityBase {
public:
    static void Describe(Type<BuffAbilityLogic>& type);

    Task<> ExecuteAbility(Targets targets, Ref<IGameEntity> maker) override;
    Targets FindTarget(Vec3& centerPos, std::optional<Vec3> overideAtkPos = {},
                       std::optional<float> overideAtkRange = {},
                       std::optional<TargetType> overideType = {}) const override;
    Task<> DoVFX(Targets targets);

private:
    /// Shown at the owner for the active time.
    Ref<GameObject> _activeVFX;
    Ref<GameObject> _vfxPref;
};

/// Only sounds and applies its effects: the damage comes from the flame that its owner carries.
class FlameAbilityLogic : public AbilityBase {};

/// Strikes its target, or everybody around its owner.
class MeeleAbilityLogic : public AbilityBase {
public:
    Task<> ExecuteAbility(Targets targets, Ref<IGameEntity> maker) override;
};

/// Stands for the attack type `Clone`, which does nothing.
class CloneAbilityLogic : public Component {};

} // namespace fh
