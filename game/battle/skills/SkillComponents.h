#pragma once

#include "engine/Engine.h"
#include "engine/world/Collider.h"
#include "game/battle/combatants/IGameEntity.h"

namespace fh {

class AbilityBase;
class ProjectileAbility;

/// An object that deals an ability's damage by itself, counting battle time. It rests until it has an ability.
class SkillComponentBase : public Component {
public:
    static void Describe(Type<SkillComponentBase>& type);

    virtual void Init(std::string_view enemyTag, Ref<AbilityBase> a, Ref<IGameEntity> owner);
    /// One hit, with the ability's effects.
    virtual void DealDamage(Ref<IGameEntity> target);
    virtual void AbilityActive() {}
    virtual void DoUpdate(float deltaTime);

    void Update() override;

protected:
    /// Gives `pooled` back once the ability's active time has passed.
    void CountActiveTime(float deltaTime, GameObject& pooled);

    std::string _enemyTag;
    Ref<AbilityBase> _ability;
    Ref<IGameEntity> _owner;
    float _timer = 0;
    float _lifeTime = 0;

private:
    bool AutoReturnByActiveTime = false;
};

/// Falls straight down; its projectile ends it.
class MeteoriteComponent : public SkillComponentBase {
public:
    static void Describe(Type<MeteoriteComponent>& type);

    void Init(std::string_view enemyTag, Ref<AbilityBase> a, Ref<IGameEntity> owner) override;
    void SetSpeed(float spd) { _spd = spd; }
    void DoUpdate(float deltaTime) override;

private:
    Ref<ProjectileAbility> _projectTile;
    float _spd = 0;
};

/// Hurts every opponent inside its box at an interval, without the ability's effects.
class SkillDealDamageOverTime : public SkillComponentBase {
public:
    static void Describe(Type<SkillDealDamageOverTime>& type);

    void Init(std::string_view enemyTag, Ref<AbilityBase> a, Ref<IGameEntity> owner) override;
    void DoUpdate(float deltaTime) override;

private:
    void HurtThoseInside();

    /// Seconds between two hits.
    float _dealDamageDuratio = 0;
    Ref<BoxCollider> _collider;
};

/// Hurts each opponent that enters its trigger.
class SkillDealDamageTriggerComponent : public SkillComponentBase, public ITriggerListener {
public:
    static void Describe(Type<SkillDealDamageTriggerComponent>& type);

    void DoUpdate(float deltaTime) override;
    void OnTriggerEnter(Collider& other) override;

private:
    /// The pooled object, when that is not its own.
    Ref<Transform> _Root;
};

/// Hurts nobody by itself, and leaves after the active time.
class SkillHitForceComponent : public SkillComponentBase {};

} // namespace fh
