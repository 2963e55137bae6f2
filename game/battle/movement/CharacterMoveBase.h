#pragma once

#include "engine/Engine.h"

namespace fh {

class CharacterBase;
class IGameEntity;

/// Moves a combatant, which drives it from its own frame step.
class CharacterMoveBase : public Component {
public:
    static void Describe(Type<CharacterMoveBase>& type);

    virtual void Init(float spd, float range, Ref<GameObject> player);
    virtual void DoUpdate(float deltaTime);
    virtual Vec3 GetMoveSpeed() const { return Vec3(0); }
    virtual void SetMoveSpeed(float mvspd) { moveSpeed = mvspd; }
    virtual void GetDamage(Ref<IGameEntity> /*maker*/) {}
    /// Gives it a leader to stay near.
    virtual void SetFollower(Ref<Transform> leader) { _folower = leader; }
    virtual bool CanAttack() const { return true; }
    virtual void Ondead() {}
    virtual void OnRevive() {}

    /// How far it still has to go; -1 before the first step.
    float DistanceToTarget() const { return _distanceToTarget; }

    void Awake() override;

    bool IsMoving = false;
    /// Walks on the spot.
    bool isFakeMoving = false;

protected:
    void FindEnemy();

    Ref<Transform> _folower;
    float _folowerMaxDistance = 0;
    float moveSpeed = 0;
    float atkRange = 0;
    Ref<GameObject> _player;
    Ref<CharacterBase> _char;
    float _distanceToTarget = -1;
    bool InitDone = false;
};

/// Walks along x until its target is within range on that axis.
class Horizon2DMove : public CharacterMoveBase {
public:
    static void Describe(Type<Horizon2DMove>& type);

    void DoUpdate(float deltaTime) override;

    /// The velocity of the last step.
    Vec3 MoveSpeed{0};
    Ref<GameObject> ForcedTarget;
};

} // namespace fh
