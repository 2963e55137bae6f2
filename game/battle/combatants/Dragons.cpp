/*
 * Works out a dragon's stats from several bonus sources and lets it attack while it follows the
 * hero. DragonCtrl keeps its own copy of the star, rune, potion and boost sets, and a change of
 * stars runs ApplyFinalAttribute again, which rebuilds the stats from the base values instead of
 * adding to the last result. Dragon derives from the plain combatant, not from DragonCtrl, and
 * only ties its flame to an ability.
 */
#include "game/battle/combatants/Dragons.h"

#include "game/battle/abilities/AbilityBase.h"
#include "game/battle/combatants/AttributeSystem.h"
#include "game/battle/combatants/Sides.h"
#include "game/battle/formation/MainCharacterSpawner.h"
#include "game/battle/movement/CharacterMoveBase.h"
#include "game/battle/skills/SkillComponents.h"
#include "game/progression/InventoryUIData.h"
#include "game/progression/PlayerAttribute.h"
#include "game/progression/UpgradeDataMng.h"

namespace fh {
namespace {

const RegisterType<DragonCtrl, CharacterBase> kDragonCtrl("DragonCtrl");
const RegisterType<Dragon, CharacterBase> kDragon("Dragon");

constexpr int kAttackAnimations = 3;

} // namespace

void DragonCtrl::Describe(Type<DragonCtrl>& type) {
    type.Inject("_heroSpawner", &DragonCtrl::_heroSpawner);
}

void DragonCtrl::OnDependenciesReady() {
    CharacterBase::OnDependenciesReady();
    // Neither the mover nor the hero is tested for null, so both must exist by the time the
    // dependencies are ready.
    Mover()->SetFollower(&_heroSpawner->Hero()->GetTransform());
}

void DragonCtrl::SetUpInvenData(Ref<IInventoryUIData> data, bool isMainHero) {
    CharacterBase::SetUpInvenData(data, isMainHero);
    // The id is copied into the callback, which may run long after this call. The star bonus comes
    // as a percentage and is kept as a fraction, 25 as 0.25.
    StarDispos = data->Star().Subscribe(this, [this, id = data->ID()](int) {
        _starBonusAttribute = Upgrades()->GetDragonStarBonus(id) / 100;
        ApplyFinalAttribute(false);
    });
    const PlayerAttribute& player = *PlayerAttributes();
    FollowSet(player.OnDragonAttributeChanged, &PlayerAttribute::HeroPotionPowerAttribute, _specialDragonAttribute);
    FollowSet(player.OnRuneAttributeChanged, &PlayerAttribute::RuneSlotAttrbute, _runeAttribute);
    FollowSet(player.OnBoostAttributeChanged, &PlayerAttribute::BoostAttribute, _bootAttrbite);
}

void DragonCtrl::ApplyFinalAttribute(bool overideHP) {
    const EntityAttribute& upgrades = UpgradeAttribute();
    EntityAttribute stats = TroopAttribute() + upgrades;
    // The sum above added the general upgrades. For attack, HP and regeneration it is replaced, so
    // that the dragon's own upgrades count there instead.
    stats._atk = TroopAttribute()._atk + upgrades._dragonAtk;
    stats._hp = TroopAttribute()._hp + upgrades._dragonHp;
    stats._hpRegen = TroopAttribute()._hpRegen + upgrades._dragonHpRegen;
    stats = stats * BonusAttribute();

    // Star, rune and potion bonuses are added up first and applied once, so they do not compound.
    // With attack 100, an upgrade of 20 and a bonus factor of 1.5, stats stand at 180; a star
    // bonus of 0.1, rune attack 20, and dragon attack of 5 from potions and 15 from runes make
    // 0.5, giving 270.
    EntityAttribute bonus = _starBonusAttribute + _runeAttribute / 100;
    bonus._hp += (_specialDragonAttribute._dragonHp + _runeAttribute._dragonHp) / 100;
    bonus._atk += (_specialDragonAttribute._dragonAtk + _runeAttribute._dragonAtk) / 100;
    bonus._hpRegen += (_specialDragonAttribute._dragonHpRegen + _runeAttribute._dragonHpRegen) / 100;
    stats = stats + stats * bonus;

    // Replaces the scaled value outright. An upgrade rate of 0.05 and a rune rate of 3 give 8.
    stats._critRate = upgrades._critRate * 100 + _runeAttribute._critRate;
    // The boost comes last and multiplies all of the above: 10 percent turns 270 into 297.
    stats._atk += stats._atk * _bootAttrbite._atk / 100;
    stats._hp += stats._hp * _bootAttrbite._hp / 100;
    GetAttributeSystem()->UpdataAttribute(stats, overideHP);
    // Must follow the update, since the mover is handed the present speed and range.
    InitMovement();
}

void DragonCtrl::LookupAndAttack() {
    if (!Mover()->CanAttack() || !HasAbilityReady())
        return;
    if (CharacterBase* target = LookupEnemy())
        FireAll(*target, kAttackAnimations);
}

void Dragon::Describe(Type<Dragon>& type) {
    type.Field("_flameObject", &Dragon::_flameObject);
}

Task<> Dragon::InitLockAbilities(std::vector<LockAbilitiesConfig> config) {
    co_await CharacterBase::InitLockAbilities(std::move(config));
    // The base has to finish first, as it may append abilities and the flame takes the last one.
    // With none unlocked, that is the last of those it already had.
    _flameObject->Init(Sides::Opposite(GetObject().GetTag()), Abilities().at(Abilities().size() - 1), Ref(this));
}

} // namespace fh
