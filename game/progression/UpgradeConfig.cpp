/*
 * Names the members of the upgrade tables for the type system, so that they can be handled by
 * field name. The tables nest: a rarity or an id owns a list of level or star entries, and those
 * hold the attribute changes. Nothing here sorts or checks the values; UpgradeDataMng does the
 * arithmetic and relies on level bands standing in ascending order. CloneFrom makes the starting
 * values to which skill levels are added.
 */
#include "game/progression/UpgradeConfig.h"

namespace fh {

// The string is independent of the C++ member name: renaming the member alone leaves the described
// name as it was.
void AttributeUpgradeCost::Describe(Type<AttributeUpgradeCost>& type) {
    type.Field("_attributeType", &AttributeUpgradeCost::_attributeType);
    type.Field("_baseCost", &AttributeUpgradeCost::_baseCost);
    type.Field("_raisePercen", &AttributeUpgradeCost::_raisePercen);
}

void AttributeUpgradeByLevel::Describe(Type<AttributeUpgradeByLevel>& type) {
    type.Field("_level", &AttributeUpgradeByLevel::_level);
    type.Field("_requireLvlUpMul", &AttributeUpgradeByLevel::_requireLvlUpMul);
    type.Field("_requireLvlUpAdd", &AttributeUpgradeByLevel::_requireLvlUpAdd);
    type.Field("_requireStarUpMul", &AttributeUpgradeByLevel::_requireStarUpMul);
    type.Field("_requireStarUpAdd", &AttributeUpgradeByLevel::_requireStarUpAdd);
    type.Field("_config", &AttributeUpgradeByLevel::_config);
}

void TroopUpgradeByRarity::Describe(Type<TroopUpgradeByRarity>& type) {
    type.Field("_rarity", &TroopUpgradeByRarity::_rarity);
    type.Field("_config", &TroopUpgradeByRarity::_config);
    type.Field("_maxLevel", &TroopUpgradeByRarity::_maxLevel);
    type.Field("_baseRequire", &TroopUpgradeByRarity::_baseRequire);
    type.Field("_ownedBonusEachLvl", &TroopUpgradeByRarity::_ownedBonusEachLvl);
}

void SkillUpgradeByRarity::Describe(Type<SkillUpgradeByRarity>& type) {
    // Adds no field of its own, so a field described for the base table counts for skills too.
    type.Extends<TroopUpgradeByRarity>();
}

void HeroItemUpgradeConfigByRatiry::Describe(Type<HeroItemUpgradeConfigByRatiry>& type) {
    type.Field("_rarity", &HeroItemUpgradeConfigByRatiry::_rarity);
    type.Field("_maxLevel", &HeroItemUpgradeConfigByRatiry::_maxLevel);
    type.Field("OwnedBonusPercenEachLvl", &HeroItemUpgradeConfigByRatiry::OwnedBonusPercenEachLvl);
    type.Field("_baseCardRequire", &HeroItemUpgradeConfigByRatiry::_baseCardRequire);
    type.Field("_increaseCardLevel", &HeroItemUpgradeConfigByRatiry::_increaseCardLevel);
}

void AttributeUpgradeByStar::Describe(Type<AttributeUpgradeByStar>& type) {
    type.Field("_level", &AttributeUpgradeByStar::_level);
    type.Field("_config", &AttributeUpgradeByStar::_config);
    type.Field("_troopInstance", &AttributeUpgradeByStar::_troopInstance);
}

void TroopStarUpgradeByID::Describe(Type<TroopStarUpgradeByID>& type) {
    type.Field("_id", &TroopStarUpgradeByID::_id);
    type.Field("_config", &TroopStarUpgradeByID::_config);
    type.Field("_maxStar", &TroopStarUpgradeByID::_maxStar);
    type.Field("_baseRequire", &TroopStarUpgradeByID::_baseRequire);
}

// Copies the base values and leaves the skill itself untouched. `_cooldown` is not set here, so it
// keeps its default of 0.
SkillUpgradeableAttribute SkillUpgradeableAttribute::CloneFrom(const MagicSkillConfig& skill) {
    return {._bonusDamage = skill._baseDamagePecen, ._activeTime = skill._baseActiveTime};
}

} // namespace fh
