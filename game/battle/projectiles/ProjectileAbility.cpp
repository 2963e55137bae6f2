/*
 * Decides when a projectile hurts and when it leaves. Init arms it for one flight; after that a
 * contact, the timer or the ground sets off the damage, which the ability itself deals. `isActive`
 * is shared by all these paths and is cleared when an area projectile hurts, so that it does so
 * once per flight. Explose shows the effect, and Leave gives the object back to its pool.
 */
#include "game/battle/projectiles/ProjectileAbility.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/TrailRenderer.h"
#include "game/battle/abilities/AbilityBase.h"
#include "game/battle/projectiles/AutoReturnPool.h"
#include "game/battle/projectiles/MMFeedBackManager.h"

namespace fh {
namespace {

const RegisterType<ProjectileAbility, ZORBehaviour> kProjectileAbility("ProjectileAbility");

constexpr float kGroundHeight = -0.1f;

} // namespace

void ProjectileAbility::Describe(Type<ProjectileAbility>& type) {
    type.Field("_explose", &ProjectileAbility::_explose);
    type.Field("_trail", &ProjectileAbility::_trail);
    type.Field("IsExploseWhenHit", &ProjectileAbility::IsExploseWhenHit);
    type.Field("Lifetime", &ProjectileAbility::Lifetime);
    type.Field("_autoDealDamage", &ProjectileAbility::_autoDealDamage);
    type.Field("_isShakeCam", &ProjectileAbility::_isShakeCam);
    type.Field("_shakeForce", &ProjectileAbility::_shakeForce);
}

void ProjectileAbility::Init(Ref<AbilityBase> ability, Ref<IGameEntity> maker, std::string_view enemyTar) {
    _ability = ability;
    _maker = maker;
    _enemyTag = enemyTar;
    isActive = true;
    _timeCounter = 0;
    // ZOROnDisable switched the trail off when the projectile was last put away.
    if (_trail)
        _trail->SetEnabled(true);
}

bool ProjectileAbility::IsArea() const {
    return _ability && _ability->Data()._config._damageType == DamageType::AEO;
}

void ProjectileAbility::DealDamage(Ref<IGameEntity> target) {
    if (_ability)
        _ability->Strike(target, _maker, true);
}

void ProjectileAbility::DealAOEDame(Ref<GameObject> collision) {
    if (!_ability)
        return;

    Targets targets = _ability->FindAround(GetTransform().GetPosition(), _ability->Data()._damageRange);
    const Ref<IGameEntity> struck = collision ? collision->GetComponent<IGameEntity>() : nullptr;
    // The one that was struck is added only if the search missed it, so that nobody is hurt twice
    // by one blast.
    if (struck && std::ranges::find(targets, struck) == targets.end())
        targets.push_back(struck);
    for (const Ref<IGameEntity>& target : targets)
        DealDamage(target);
}

void ProjectileAbility::Update() {
    _timeCounter += Time::Delta();
    if (_timeCounter >= Lifetime || GetTransform().GetPosition().y <= kGroundHeight) {
        // Its ability may have been destroyed while it flew.
        if (!_ability)
            return Leave();
        // IsArea is asked first, so that only an area projectile is disarmed here. One that has
        // already hurt, or one for a single target, just explodes below without damage.
        if (IsArea() && std::exchange(isActive, false)) {
            DealAOEDame();
            Explose();
        } else if (IsHandedOut(GetObject())) {
            Explose();
        }
    } else if (_autoDealDamage > 0 && _autoDealDamage <= _timeCounter && IsArea() && std::exchange(isActive, false)) {
        DealAOEDame();
    }
}

void ProjectileAbility::OnTriggerEnter(Collider& other) {
    if (!isActive || !_ability || other.GetObject().GetTag() != _enemyTag)
        return;

    const SkillAttribute& config = _ability->Data()._config;
    if (config._damageType == DamageType::AEO) {
        // Disarmed before the damage, so that a contact arriving meanwhile changes nothing.
        isActive = false;
        DealAOEDame(&other.GetObject());
        return Explose();
    }

    const Ref<IGameEntity> target = other.GetComponent<IGameEntity>();
    if (config._damageType != DamageType::Single || !target || !target->IsTargetable())
        return;
    // A projectile that passes through targets stays armed and flies on; any other is spent by its
    // first hit.
    isActive = config._proiectileConfig._ability == eProjecttileABility::ThroughTarget;
    DealDamage(target);
    if (!isActive)
        Explose();
}

void ProjectileAbility::Explose() {
    if (!_ability)
        return;
    try {
        PlayExplosion();
        Leave();
    } catch (const std::exception& error) {
        Log::Error("Projectile Error : {}", error.what());
    }
}

void ProjectileAbility::PlayExplosion() const {
    // Without an effect to play there is no camera shake either.
    if (!_explose || !IsExploseWhenHit)
        return;
    PlayPooledEffect(*_explose, GetTransform().GetPosition());
    if (!_isShakeCam)
        return;
    if (const auto feedback = MMFeedBackManager::Instance())
        feedback->ShakeCamera(_shakeForce);
}

void ProjectileAbility::Leave() {
    if (ReturnIfHandedOut(GetObject()))
        _timeCounter = 0;
}

void ProjectileAbility::ZOROnDisable() {
    if (!_trail)
        return;
    _trail->SetEnabled(false);
    // Otherwise the next flight of this pooled object could begin with the old streak.
    _trail->Clear();
}

} // namespace fh
