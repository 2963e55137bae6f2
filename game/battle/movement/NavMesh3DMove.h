#pragma once

#include "game/battle/movement/CharacterMoveBase.h"

namespace fh {

class NavMeshAgent;

/// Tells every mover that its fighter stands in formation again.
struct CanAttack {};

/// Steers a navigation agent: after its leader, at the nearest opponent or its last attacker, or back to its spot.
class NavMesh3DMove : public CharacterMoveBase {
public:
    static void Describe(Type<NavMesh3DMove>& type);

    void Init(float spd, float range, Ref<GameObject> player) override;
    void DoUpdate(float deltaTime) override;
    Vec3 GetMoveSpeed() const override;
    void SetMoveSpeed(float mvspd) override;
    void GetDamage(Ref<IGameEntity> maker) override { _attacker = maker; }
    bool CanAttack() const override { return !isFolowingMain; }
    void Ondead() override;
    void OnRevive() override;

    /// Sets its spot in the formation.
    void SetDefaltPos(Vec3 position) { _defaultPos = position; }
    Vec3 GetDefaltPos() const { return _defaultPos; }
    void GoToSpawnPosition();
    /// Switches its steering. The object itself is switched through `GetObject`.
    void SetActive(bool active) { _activeUpdate = active; }
    void SetCamMoveRange(float range) { _canMoveRange = range; }
    float CanMoveRange() const { return _canMoveRange; }

    void Start() override;
    void OnDisable() override;

private:
    void Decide();
    void FindEnemy();
    void HeadForSpot();
    void FindRandomEnemy();
    void Chase(const IGameEntity& target);

    Ref<GameObject> ForcedTarget;
    Ref<NavMeshAgent> _nav;
    float _tick = 0;
    /// Seconds between decisions.
    float tickUpdate = 0;
    float _canMoveRange = 50;
    /// It also goes for an opponent that is fighting beyond the chase range. Without this, an archer that shoots at a
    /// soldier who may not move could hold up a wave for ever.
    bool _joinsFights = false;
    /// The chase range also counts from its spot, to which it returns between waves. Without this, a strong army
    /// creeps forward kill by kill until it camps where the enemies enter.
    bool _holdsGround = false;
    bool _isHeadingForSpot = false;
    float _findRandomRange = 10;
    Vec3 _defaultPos{0};
    bool _isGoingToDefault = false;
    bool _isInForm = true;
    Ref<IGameEntity> _attacker;
    bool _activeUpdate = true;
    bool isFolowingMain = false;
    bool _selectRandomEnemy = false;
    Ref<IGameEntity> _selectedRandom;
};

} // namespace fh
