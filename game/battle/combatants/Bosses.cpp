/*
 * Gives three bosses their own reactions on top of the common enemy. One switches a shield object
 * on and off with its immunity effect, and one hands its last ability to a flame. The raid boss
 * overrides Die, which the base calls when HP falls to 0, to rise a level with new stats instead,
 * and dies when its level list is used up. It publishes an event at set-up, at each rise and at
 * its end, with the maximum HP read at that moment, so stats must be updated before the event goes
 * out.
 */
#include "game/battle/combatants/Bosses.h"

#include "engine/assets/ContentCheck.h"
#include "engine/world/MeshRenderer.h"
#include "game/battle/abilities/AbilityBase.h"
#include "game/battle/combatants/AttributeSystem.h"
#include "game/battle/combatants/Sides.h"
#include "game/battle/skills/SkillComponents.h"

namespace fh {
namespace {

const RegisterType<ChestGoldBoss, EnemyBase> kChestGoldBoss("ChestGoldBoss");
const RegisterType<WormMonsterBoss, EnemyBase> kWormMonsterBoss("WormMonsterBoss");
const RegisterType<UnDieDarkDragon, WormMonsterBoss> kUnDieDarkDragon("UnDieDarkDragon");

// Both the least number of materials Validate accepts and the divisor with which ShowLevel wraps
// the level.
constexpr std::size_t kLevelMaterials = 6;
constexpr float kAttackPerLevel = 7;
constexpr float kHPPerLevel = 160;
constexpr float kHPBoost = 1.9f;

} // namespace

void ChestGoldBoss::Describe(Type<ChestGoldBoss>& type) {
    type.Field("_Shield", &ChestGoldBoss::_Shield);
}

Task<> ChestGoldBoss::Init(EntityAttribute initAttribute, std::string abilityID,
                           std::optional<EntityAttribute> bonusAttribute) {
    // The immunity of an earlier life ends here, and its shield with it.
    _Shield->SetActive(false);
    return EnemyBase::Init(initAttribute, std::move(abilityID), bonusAttribute);
}

Task<> ChestGoldBoss::InitLockAbilities(std::vector<LockAbilitiesConfig> config) {
    co_await DependenciesReady();
    co_await EnemyBase::InitLockAbilities(std::move(config));
}

// The base reaction runs first; the shield follows the immunity effect alone and ignores other
// effects.
void ChestGoldBoss::OnEffectAplied(eAbilityEffect effect) {
    EnemyBase::OnEffectAplied(effect);
    if (effect == eAbilityEffect::IGNORE_DAMAGE)
        _Shield->SetActive(true);
}

void ChestGoldBoss::OnEffectRemoved(eAbilityEffect effect) {
    EnemyBase::OnEffectRemoved(effect);
    if (effect == eAbilityEffect::IGNORE_DAMAGE)
        _Shield->SetActive(false);
}

void WormMonsterBoss::Describe(Type<WormMonsterBoss>& type) {
    type.Field("_flameObject", &WormMonsterBoss::_flameObject);
}

Task<> WormMonsterBoss::Init(EntityAttribute initAttribute, std::string abilityID,
                             std::optional<EntityAttribute> bonusAttribute) {
    co_await EnemyBase::Init(initAttribute, std::move(abilityID), bonusAttribute);
    _flameObject->SetActive(false);
}

Task<> WormMonsterBoss::InitLockAbilities(std::vector<LockAbilitiesConfig> config) {
    co_await EnemyBase::InitLockAbilities(std::move(config));
    // Comes after the base call, which adds unlocked abilities, because the flame takes whichever
    // ability is then last. The list must not be empty: size() - 1 would wrap to a huge index and
    // at would throw.
    _flameObject->Init(Sides::Opposite(GetObject().GetTag()), Abilities().at(Abilities().size() - 1), Ref(this));
}

void UnDieDarkDragon::Describe(Type<UnDieDarkDragon>& type) {
    type.Field("_LevelPowerList", &UnDieDarkDragon::_LevelPowerList);
    type.Field("_selfPos", &UnDieDarkDragon::_selfPos);
    type.Field("_mesh", &UnDieDarkDragon::_mesh);
    type.Field("_matList", &UnDieDarkDragon::_matList);
}

void UnDieDarkDragon::Validate(ContentCheck& check) const {
    check.Require(_matList.size() >= kLevelMaterials, "the raid boss needs six materials");
    // Starts at 1 because Die raises the level before it reads the list, so entry 0 is not used as
    // a power. Die also cuts off the fraction: 0.9 would become 0 and give a level without HP or
    // attack.
    for (std::size_t level = 1; level < _LevelPowerList.size(); ++level)
        check.Require(_LevelPowerList[level] >= 1, "a raid level's power must be at least 1");
}

Task<> UnDieDarkDragon::Init(EntityAttribute initAttribute, std::string abilityID,
                             std::optional<EntityAttribute> bonusAttribute) {
    _level = 0;
    // Keeps the starting stats, so that each level is worked out from them and does not build on
    // the level before.
    _baseAttribute = initAttribute.Clone();
    ShowLevel();
    co_await WormMonsterBoss::Init(initAttribute, std::move(abilityID), bonusAttribute);
    // Waits for the base set-up, since the event carries the maximum HP.
    Announce(UnDieDarkDragonEventState::Init);
}

void UnDieDarkDragon::TakeDamage(Ref<IGameEntity> maker, BigDouble damage, bool isCrit) {
    if (_takeDamageCallback)
        _takeDamageCallback(CaculatedRealDamage(damage, maker));
    WormMonsterBoss::TakeDamage(maker, damage, isCrit);
}

void UnDieDarkDragon::Die() {
    // A boss that has finally died, or is not yet set up, must not rise another level.
    if (!IsReady())
        return;
    const auto level = static_cast<std::size_t>(++_level);
    // A list of four entries gives three rises, to levels 1, 2 and 3. The fourth death makes the
    // level 4, which is past the end.
    if (level >= _LevelPowerList.size())
        return ForceDie();

    ShowLevel();
    // The fraction is dropped, so a power of 2.7 counts as 2.
    const float power = std::trunc(_LevelPowerList[level]);
    EntityAttribute stats = _baseAttribute.Clone();
    stats._atk = _baseAttribute._atk * power * kAttackPerLevel * static_cast<float>(level);
    // For base stats of 10 attack and 100 HP, level 2 with power 3 gives 10 * 3 * 7 * 2 = 420
    // attack and 100 * 3 * 160 * 2 * 1.9 = 182400 HP.
    stats._hp = _baseAttribute._hp * power * kHPPerLevel * static_cast<float>(level) * kHPBoost;
    // Passing true refills HP to the new maximum, which keeps the boss alive. When Die comes from
    // the HP subscription, this changes HP again from inside that notification.
    GetAttributeSystem()->UpdataAttribute(stats, true);
    Announce(UnDieDarkDragonEventState::LevelUP);
}

// Ends the boss whatever levels remain. It names EnemyBase::Die outright, because a plain Die()
// would come back to the override and raise the level.
void UnDieDarkDragon::ForceDie() {
    Announce(UnDieDarkDragonEventState::ForceDie);
    EnemyBase::Die();
}

Vec3 UnDieDarkDragon::SelfPosition() const {
    // A dead boss reports the world origin, so callers must not take the result for its last
    // place.
    return IsAlive() ? _selfPos->GetPosition() : Vec3(0);
}

float UnDieDarkDragon::DistanceFrom(Vec3 from) const {
    // Measures to the marked point, where the base class measures to the nearest point of the
    // collider.
    return glm::distance(from, _selfPos->GetPosition());
}

void UnDieDarkDragon::ShowLevel() {
    // Levels past the sixth material start over, so level 6 shows the same one as level 0.
    _mesh->SetMaterial(_matList.at(static_cast<std::size_t>(_level) % kLevelMaterials));
}

void UnDieDarkDragon::Announce(UnDieDarkDragonEventState state) const {
    Broker::Publish(UnDieDarkDragonEvent{._state = state,
                                         .level = _level,
                                         ._takeDamage = _takeDamageCallback,
                                         ._maxHP = GetAttributeSystem()->MAX_HP().Value(),
                                         ._hpAttribute = GetAttributeSystem()->HP()});
}

} // namespace fh
