/*
 * Holds the abilities that act without a projectile. The buff replaces the target search with its
 * own side and adds visuals after the shared execution, and the melee attack may widen its targets
 * before that execution and strikes them after it. The flame and clone types are merely registered
 * here.
 */
#include "game/battle/abilities/DirectAbilities.h"

#include "engine/assets/Assets.h"
#include "framework/screens/ObjectPoolManager.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/Sides.h"
#include "game/battle/projectiles/AutoReturnPool.h"

namespace fh {
namespace {

const RegisterType<BuffAbilityLogic, AbilityBase> kBuffAbilityLogic("BuffAbilityLogic");
const RegisterType<FlameAbilityLogic, AbilityBase> kFlameAbilityLogic("FlameAbilityLogic");
const RegisterType<MeeleAbilityLogic, AbilityBase> kMeeleAbilityLogic("MeeleAbilityLogic");
const RegisterType<CloneAbilityLogic, Component> kCloneAbilityLogic("CloneAbilityLogic");

constexpr Vec3 kAuraHeight{0, 0.5f, 0};
constexpr float kBuffEffectSeconds = 1;

} // namespace

void BuffAbilityLogic::Describe(Type<BuffAbilityLogic>& type) {
    type.Field("_activeVFX", &BuffAbilityLogic::_activeVFX);
}

// Range, origin and type overrides are ignored, so each targetable member of the maker's own side
// is returned.
Targets BuffAbilityLogic::FindTarget(Vec3& centerPos, std::optional<Vec3>, std::optional<float>,
                                     std::optional<TargetType>) const {
    Targets allies;
    for (CharacterBase* ally : Sides::Members(_maker->GetObjectTag())) {
        if (ally->IsTargetable())
            allies.push_back(Ref(ally));
    }
    centerPos = CenterOf(allies);
    return allies;
}

Task<> BuffAbilityLogic::ExecuteAbility(Targets targets, Ref<IGameEntity> maker) {
    // The prefab is loaded on first use and kept, so the first buff may take effect later than the
    // following ones.
    if (!Data()._defaultVFXPref.empty() && !_vfxPref)
        _vfxPref = co_await Assets::LoadAsync<GameObject>(Data()._defaultVFXPref);
    co_await AbilityBase::ExecuteAbility(targets, maker);
    // Not awaited, so the ability completes without waiting for the active time to run out.
    DoVFX(std::move(targets));
}

Task<> BuffAbilityLogic::DoVFX(Targets targets) {
    if (_activeVFX) {
        _activeVFX->GetTransform().SetPosition(_maker->AttackPoint() + kAuraHeight);
        _activeVFX->SetActive(true);
        // The active time is in seconds and the delay in milliseconds: 1.5 becomes 1500. The
        // effects on the targets follow after this wait, so a target may be gone by then.
        co_await Delay(Saturate(Data()._activeTime * 1000));
        _activeVFX->SetActive(false);
    }
    for (const Ref<IGameEntity>& target : targets) {
        if (!_vfxPref || !target)
            continue;
        const Ref<GameObject> effect = ObjectPoolManager::GetItem(_vfxPref);
        effect->GetComponent<AutoReturnPool>()->Init(kBuffEffectSeconds);
        effect->GetTransform().SetPosition(target->SelfPosition());
    }
}

Task<> MeeleAbilityLogic::ExecuteAbility(Targets targets, Ref<IGameEntity> maker) {
    if (Data()._config._damageType == DamageType::AEO) {
        Targets around = FindAround(maker->AttackPoint(), Data()._damageRange);
        // With nobody inside the damage radius, the target that set off the attack is still hit.
        if (around.empty() && !targets.empty())
            around.push_back(targets.front());
        targets = std::move(around);
    }
    co_await AbilityBase::ExecuteAbility(targets, maker);
    // The base execution has already applied the effects, so passing true here would apply them
    // twice.
    for (const Ref<IGameEntity>& target : targets)
        Strike(target, maker, false);
}

} // namespace fh
