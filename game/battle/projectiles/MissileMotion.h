#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

class CharacterBase;
class ProjectileAbility;
class Rigidbody;
class Rigidbody2D;

enum class MissileState { Missile_Starting, Missile_Idling, Missile_Attacking, Missile_Explose };

/// A missile that climbs, picks a random opponent and dives at it, flying along its up axis. It knows only x and y.
class MissileMotionBase : public ZORBehaviour {
public:
    static void Describe(Type<MissileMotionBase>& type);

    void Init(float speed, std::string_view enemyTar, Vec3 initPos);
    Ref<CharacterBase> FindTarget() const;
    /// Steers toward a point, at that share of its speed.
    virtual void UpdateMovevalue(Vec2 tarPos, float scaleVale) = 0;
    void ReturnPoolItem();
    MissileState State() const { return _state; }

    void ZORStart() override;
    void FixedUpdate() override;

protected:
    float _speed = 5;
    /// Degrees a second at full turn.
    float _rotateSpeed = 200;

private:
    float DistanceTo(Vec2 point) const;
    void LookForTarget();
    void Idle();
    void Attack();

    float _lookupTarDuration = 0.2f;
    /// How fast a diving missile slides along z to be seen over its target. The hit does not depend on it.
    float _driftSpeed = 0;
    std::string _enemyTag = "Enemy";
    MissileState _state = MissileState::Missile_Starting;
    Ref<CharacterBase> target;
    Ref<ProjectileAbility> _Projecttile;
    Vec2 finalStartingPos{0};
    Vec2 idleTarget{0};
    float _lookupTarTimer = 0;
    bool ready = false;
};

/// The missile on a flat body.
class MissileMotion : public MissileMotionBase {
public:
    void UpdateMovevalue(Vec2 tarPos, float scaleVale) override;
    void ZORStart() override;

private:
    Ref<Rigidbody2D> rb;
};

/// The missile on a solid body; it never turns.
class MissileMotion3D : public MissileMotionBase {
public:
    void UpdateMovevalue(Vec2 tarPos, float scaleVale) override;
    void ZORStart() override;

private:
    Ref<Rigidbody> rb;
};

} // namespace fh
