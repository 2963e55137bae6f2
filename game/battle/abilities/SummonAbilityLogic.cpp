/*
 * Brings things into the battle according to the configured summon kind: meteorites, fighters,
 * placed magic, a copy of the owner, or a cooldown event with a pooled effect. Init starts loading
 * the template and keeps the task, and an execution waits for that same task before using the
 * template. Apart from the cooldown kind, the work is repeated the configured number of times with
 * a delay after each. This override does not call the base execution, so sound, shared effects and
 * callback do not come from here.
 */
#include "game/battle/abilities/SummonAbilityLogic.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Assets.h"
#include "framework/screens/ObjectPoolManager.h"
#include "game/battle/movement/Facing.h"
#include "game/battle/projectiles/AutoReturnPool.h"
#include "game/battle/projectiles/ProjectileAbility.h"
#include "game/battle/skills/SkillComponents.h"
#include "game/battle/skills/SummonedCharactor.h"

namespace fh {
namespace {

const RegisterType<SummonAbilityLogic, AbilityBase> kSummonAbilityLogic("SummonAbilityLogic");

constexpr float kMeteoriteReach = 10;
constexpr float kMeteoriteHeight = 6;
constexpr float kFighterRange = 0.01f;
constexpr int kCopySettleMs = 100;

} // namespace

void SummonAbilityLogic::Init(std::string id, std::shared_ptr<SkillData> data, Ref<AttributeSystem> owerData,
                              Ref<IGameEntity> maker, Executed cb) {
    // Must run first: EnemySide reads the maker that the base stores.
    AbilityBase::Init(std::move(id), std::move(data), owerData, maker, std::move(cb));
    enemyTag = EnemySide();
    _loading = LoadTemplate();
}

Task<> SummonAbilityLogic::LoadTemplate() {
    // An empty path leaves the template empty, and a second Init keeps one that is already loaded.
    if (!_pref && !Config()._pref.empty())
        _pref = co_await Assets::LoadAsync<GameObject>(Config()._pref);
}

Task<> SummonAbilityLogic::ExecuteAbility(Targets targets, Ref<IGameEntity> maker) {
    const AbilitySummonType kind = Config()._summonType;
    // Published before the wait, so the cooldown event goes out at once and even when there is no
    // template for the effect.
    if (kind == AbilitySummonType::Summon_SkillCooldown)
        Broker::Publish(SKillCoolDownEvent{static_cast<float>(Config()._number)});

    // A skill is ready the moment it is equipped, which is before its template is.
    co_await _loading;
    // A copy of the owner is made from the owner itself, so that kind alone can go on without a
    // template.
    if (!_pref && kind != AbilitySummonType::Summon_Owner)
        co_return;
    if (kind == AbilitySummonType::Summon_SkillCooldown) {
        PlayPooledEffect(*_pref->GetComponent<ParticleSystem>(), _maker->AttackPoint());
        co_return;
    }

    for (int i = 0; i < Config()._number; ++i) {
        switch (kind) {
        case AbilitySummonType::Summon_Meteorite:
            DropMeteorite(maker);
            break;
        case AbilitySummonType::Summon_Charactor:
            co_await SummonFighter();
            break;
        case AbilitySummonType::Summon_Magic:
            PlaceMagic(targets, maker);
            break;
        case AbilitySummonType::Summon_Owner:
            co_await CopyOwner();
            break;
        default:
            co_return;
        }
        // The delay is configured in seconds and also follows the last round: 3 summons with 0.5
        // take at least 1.5 seconds to complete.
        co_await Delay(Saturate(Config()._delayTime * 1000));
    }
}

// Searches on its own for each meteorite, within 10 units of the maker's attack point, so
// successive ones can follow a moving enemy or pick another. With nobody there, that round drops
// nothing.
void SummonAbilityLogic::DropMeteorite(Ref<IGameEntity> maker) {
    Vec3 center;
    const Targets targets = FindTarget(center, _maker->AttackPoint(), kMeteoriteReach);
    if (targets.empty())
        return;

    const Vec3 below = targets.front()->SelfPosition();
    const Ref<MeteoriteComponent> meteorite = ObjectPoolManager::GetItem(_pref)->GetComponent<MeteoriteComponent>();
    // Starts straight above the target at a fixed height: a target at (3, 0, 5) gives (3, 6, 5).
    meteorite->GetTransform().SetPosition({below.x, kMeteoriteHeight, below.z});
    meteorite->Init(enemyTag, this, maker);
    meteorite->SetSpeed(Config()._charaterSpd);
}

Task<> SummonAbilityLogic::SummonFighter() {
    const Ref<SummonedCharactor> fighter = ObjectPoolManager::GetItem(_pref)->GetComponent<SummonedCharactor>();
    fighter->GetTransform().SetPosition(Config()._isAtHeroPos ? _maker->AttackPoint() : Config()._summonPos);
    fighter->MarkAsSummon();

    EntityAttribute stats;
    stats._atkRange = kFighterRange;
    stats._moveSpd = Config()._charaterSpd;
    // The fighter gets its stats and finishes its setup before it is handed the ability.
    co_await fighter->Init(stats, "");
    fighter->AssignAbility(this);
}

void SummonAbilityLogic::PlaceMagic(const Targets& targets, Ref<IGameEntity> maker) {
    const SummonConfig& config = Config();
    const Ref<IGameEntity> target = targets.empty() ? nullptr : targets.front();
    // A target is needed for an automatic position and for turning toward it. With a fixed place
    // and the rotation kept, the magic appears even when nobody is in reach; without this check
    // the lines below would use an empty target.
    if (!target && (config._isAutoPos || !config._isKeepRotate))
        return;

    const Ref<GameObject> magic = ObjectPoolManager::GetItem(_pref);
    Transform& placement = magic->GetTransform();
    // The hero's position takes precedence over the automatic one, which in turn takes precedence
    // over the configured point.
    if (config._isAtHeroPos)
        placement.SetPosition(_maker->AttackPoint());
    else
        placement.SetPosition(config._isAutoPos ? target->SelfPosition() : config._summonPos);
    // Comes after the placement because the direction depends on where the magic stands.
    if (!config._isKeepRotate)
        FaceToward(placement, target->SelfPosition());

    // The template may have a projectile, skill components, or both; whichever are present learn
    // their side, ability and maker.
    if (const auto projectile = magic->GetComponent<ProjectileAbility>())
        projectile->Init(this, maker, enemyTag);
    for (const Ref<SkillComponentBase>& part : magic->GetComponentsInChildren<SkillComponentBase>(true))
        part->Init(enemyTag, this, maker);
}

Task<> SummonAbilityLogic::CopyOwner() {
    const Ref<CharacterBase> copy = Instantiate(*_owner);
    copy->GetTransform().SetPosition(_maker->AttackPoint());
    // Marked before the wait, so the copy already counts as a summon while it settles.
    copy->MarkAsSummon();
    co_await Delay(kCopySettleMs);
    // The copy can be destroyed during the 100 ms, hence the check before its state is reset.
    if (copy)
        copy->ResetAll();
}

} // namespace fh
