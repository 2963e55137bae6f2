#pragma once

#include "engine/world/Collider.h"
#include "framework/core/ZORBehaviour.h"
#include "game/battle/combatants/IGameEntity.h"

namespace fh {

class AbilityBase;
class ParticleSystem;
class TrailRenderer;

/// The part of a projectile that hurts: on contact, around itself, or when its time is up.
class ProjectileAbility : public ZORBehaviour, public ITriggerListener {
public:
    static void Describe(Type<ProjectileAbility>& type);

    void Init(Ref<AbilityBase> ability, Ref<IGameEntity> maker, std::string_view enemyTar);
    void DealDamage(Ref<IGameEntity> target);
    /// Hurts everybody within the ability's damage range, and `collision` wherever it stands.
    void DealAOEDame(Ref<GameObject> collision = nullptr);
    /// Plays the explosion and goes back to the pool.
    void Explose();

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void ZOROnDisable() override;

    std::function<void(Vec3)> explodeEvent;

private:
    bool IsArea() const;
    void PlayExplosion() const;
    void Leave();

    Ref<ParticleSystem> _explose;
    Ref<TrailRenderer> _trail;
    bool IsExploseWhenHit = true;
    float Lifetime = 3;
    /// Seconds after which an area projectile hurts by itself; never unless positive.
    float _autoDealDamage = -1;
    bool _isShakeCam = false;
    float _shakeForce = 0.15f;

    std::string _enemyTag;
    Ref<AbilityBase> _ability;
    Ref<IGameEntity> _maker;
    /// It can still hurt.
    bool isActive = false;
    float _timeCounter = 0;
};

} // namespace fh
