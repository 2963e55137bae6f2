/*
 * Turns an execution into shots. The shared execution comes first, then one volley at the given
 * targets or a timed series that searches anew before each. Straight and lobbed shots go through
 * AttackTarget, which works out the launch and has SpawnProjectile fetch a pooled shot, while
 * missiles leave through LaunchMissile with a side to hunt instead of a target. The bullet prefab
 * is loaded on demand and shared by these paths.
 */
#include "game/battle/abilities/ProjectileAbilityLogic.h"

#include "engine/assets/Assets.h"
#include "engine/world/Ballistics.h"
#include "framework/screens/ObjectPoolManager.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/projectiles/BallisticMotion.h"
#include "game/battle/projectiles/MissileMotion.h"
#include "game/battle/projectiles/ProjectileAbility.h"

namespace fh {
namespace {

const RegisterType<ProjectileAbilityLogic, AbilityBase> kProjectileAbilityLogic("ProjectileAbilityLogic");

constexpr Vec3 kAimHeight{0, 0.5f, 0};
constexpr Vec3 kMissileLaunchHeight{0, 1, 0};
constexpr float kRandomTargetReach = 2;
constexpr float kShortestVolleyWaitMs = 16;
constexpr int kMissileGapMs = 150;

// A maker that is no CharacterBase has no fire point, and its shots start from the world origin.
Vec3 MuzzleOf(const Ref<IGameEntity>& maker) {
    const Ref<CharacterBase> character = maker.As<CharacterBase>();
    return character ? character->FirePoint() : Vec3(0);
}

} // namespace

Task<> ProjectileAbilityLogic::ExecuteAbility(Targets targets, Ref<IGameEntity> maker) {
    // Sound, effects and callback happen here, before a shot leaves; the targets are copied
    // because the single volley still needs them.
    co_await AbilityBase::ExecuteAbility(targets, maker);
    if (!Config()._isRefindTarget)
        co_return co_await FireVolley(std::move(targets), maker);

    // The rate is in volleys per second: 4 gives a gap of 250 ms.
    const float gapMs = 1 / Config()._fireRate * 1000;
    for (int volley = 0; volley < Config()._tarQuantity; ++volley) {
        // The random draw reaches 2 units beyond the owner's range; the nearest target is sought
        // within the range itself.
        targets = Config().isRandomTarget ? FindTOneRandomTarget(OwnerRange() + kRandomTargetReach)
                                          : FindTOneTarget(OwnerRange());
        co_await FireVolley(std::move(targets), maker);
        // Gaps of 16 ms or less are skipped, so a rate of 100, which gives 10 ms, fires its
        // volleys without a delay between them.
        if (gapMs > kShortestVolleyWaitMs)
            co_await Delay(Saturate(gapMs));
    }
}

Task<> ProjectileAbilityLogic::FireVolley(Targets targets, Ref<IGameEntity> maker) {
    if (Config()._projectileType == ProjectileType::MISSILE) {
        // Missiles take the opposing side's tag, so the targets found earlier play no part. The
        // launch is not awaited, and the volley ends while missiles may still be leaving.
        LaunchMissile(std::string(EnemySide()), maker);
        co_return;
    }
    for (const Ref<IGameEntity>& target : targets) {
        if (target)
            co_await AttackTarget(target, maker, Config()._projectileCurvedHight);
    }
}

// All positions are read before the prefab load can suspend, so the shot is aimed at where the
// target stood when the attack began.
Task<> ProjectileAbilityLogic::AttackTarget(Ref<IGameEntity> tar, Ref<IGameEntity> maker, float maxHeightCurve) {
    const ProjecttileConfig& config = Config();
    const Vec3 muzzle = MuzzleOf(maker);
    const Vec3 feet = tar->SelfPosition();
    std::optional<BallisticArc> arc;
    if (config._projectileType == ProjectileType::STRAIGHT) {
        // The shot is aimed half a unit above the feet, but its impact point is the feet
        // themselves.
        arc = {.velocity = Normalized(feet + kAimHeight - muzzle) * config._projectileSpd, .impactPoint = feet};
    } else if (config._projectileType == ProjectileType::CURVED) {
        // A moving fighter's velocity goes into the solution so that the arc can lead it; other
        // targets count as standing still. Without a solution no shot is spawned.
        const Ref<CharacterBase> runner = tar.As<CharacterBase>();
        const Vec3 velocity = runner ? runner->MoveSpeed() : Vec3(0);
        arc = SolveLateralArc(muzzle, config._projectileSpd, feet + kAimHeight, velocity, maxHeightCurve);
        if (!arc)
            co_return Log::Debug("CurveProjectile can't attack!!!!");
    } else {
        co_return Log::Error("Need Implement projectile type : {}", NameOf(config._projectileType));
    }

    // Empty when the bullet prefab could not be had, in which case the attack ends quietly.
    if (const Ref<BallisticMotion> shot = co_await SpawnProjectile(tar, muzzle, maker)) {
        shot->Initialize(muzzle, arc->gravity, arc->impactPoint);
        shot->AddImpulse(arc->velocity);
    }
}

Task<Ref<BallisticMotion>> ProjectileAbilityLogic::SpawnProjectile(Ref<IGameEntity> tar, Vec3 pos,
                                                                   Ref<IGameEntity> maker) {
    // Copied before the load, during which the target may disappear.
    const std::string enemyTag(tar->GetObjectTag());
    co_await LoadBullet();
    if (!_bulletPrefab)
        co_return nullptr;

    const Ref<GameObject> shot = ObjectPoolManager::GetItem(_bulletPrefab);
    shot->GetTransform().SetPosition(pos);
    const Ref<ProjectileAbility> projectile = shot->GetComponent<ProjectileAbility>();
    projectile->Init(this, maker, enemyTag);
    // A pooled shot may still carry the handler of its previous user, so both the projectile and
    // its motion are given this ability's.
    projectile->explodeEvent = explodeEvent;
    const Ref<BallisticMotion> motion = shot->GetComponent<BallisticMotion>();
    // A shot that ended before its first step still holds its impulse.
    motion->ResetMotion();
    motion->callbackExplode = explodeEvent;
    co_return motion;
}

Task<> ProjectileAbilityLogic::LaunchMissile(std::string enemyTag, Ref<IGameEntity> maker) {
    // Worked out once, so the whole salvo leaves from the same point even if the maker moves:
    // three missiles go at about 0, 150 and 300 ms.
    const Vec3 muzzle = MuzzleOf(maker) + kMissileLaunchHeight;
    co_await LoadBullet();
    for (int i = 0; _bulletPrefab && i < Config()._tarQuantity; ++i) {
        const Ref<GameObject> missile = ObjectPoolManager::GetItem(_bulletPrefab);
        missile->GetComponent<ProjectileAbility>()->Init(this, maker, enemyTag);
        missile->GetComponent<MissileMotion>()->Init(Config()._projectileSpd, enemyTag, muzzle);
        co_await Delay(kMissileGapMs);
    }
}

Task<> ProjectileAbilityLogic::LoadBullet() {
    // As long as the prefab is empty, a later call tries the load again.
    if (!_bulletPrefab)
        _bulletPrefab = co_await Assets::LoadAsync<GameObject>(Config()._prefab);
}

} // namespace fh
