#pragma once

#include "game/battle/abilities/AbilityBase.h"

namespace fh {

class BallisticMotion;

/// Fires straight shots, lobbed shots or homing missiles, singly or in volleys.
class ProjectileAbilityLogic : public AbilityBase {
public:
    Task<> ExecuteAbility(Targets targets, Ref<IGameEntity> maker) override;

    Task<Ref<BallisticMotion>> SpawnProjectile(Ref<IGameEntity> tar, Vec3 pos, Ref<IGameEntity> maker);
    Task<> AttackTarget(Ref<IGameEntity> tar, Ref<IGameEntity> maker, float maxHeightCurve);
    Task<> LaunchMissile(std::string enemyTag, Ref<IGameEntity> maker);

    /// Told where each straight or lobbed shot meets the ground.
    std::function<void(Vec3)> explodeEvent;

private:
    const ProjecttileConfig& Config() const { return Data()._config._proiectileConfig; }
    Task<> FireVolley(Targets targets, Ref<IGameEntity> maker);
    Task<> LoadBullet();

    Ref<GameObject> _bulletPrefab;
};

} // namespace fh
