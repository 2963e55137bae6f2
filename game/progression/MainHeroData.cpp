/*
 * Lists by name the fields of the main hero's configuration and of the two smaller types for role
 * bonuses and potion power, and neither sets nor checks a value.
 */
#include "game/progression/MainHeroData.h"

namespace fh {

// The text name is separate from the member pointer, so renaming a member in code leaves its text
// name as it was.
void MainHeroRoleBonus::Describe(Type<MainHeroRoleBonus>& type) {
    type.Field("_role", &MainHeroRoleBonus::_role);
    type.Field("_starBonus", &MainHeroRoleBonus::_starBonus);
}

void MainHeroPotionPowrConfig::Describe(Type<MainHeroPotionPowrConfig>& type) {
    type.Field("_type", &MainHeroPotionPowrConfig::_type);
    type.Field("_percenPerLvl", &MainHeroPotionPowrConfig::_percenPerLvl);
}

// Names follow the members' exact spelling, including the capital in `_RequireToUpStar`.
void MainHeroData::Describe(Type<MainHeroData>& type) {
    type.Field("_attributeBase", &MainHeroData::_attributeBase);
    type.Field("_listLockAbility", &MainHeroData::_listLockAbility);
    type.Field("_attributeInCreasePerLvl", &MainHeroData::_attributeInCreasePerLvl);
    type.Field("_maxLvlByStar", &MainHeroData::_maxLvlByStar);
    type.Field("_RequireToUpStar", &MainHeroData::_RequireToUpStar);
    type.Field("_baseRequireLvlUp", &MainHeroData::_baseRequireLvlUp);
    type.Field("_increaseRequirePerLvl", &MainHeroData::_increaseRequirePerLvl);
    type.Field("_starBonusConfig", &MainHeroData::_starBonusConfig);
    type.Field("_roleConfig", &MainHeroData::_roleConfig);
    type.Field("_roleRequirementToLvlUp", &MainHeroData::_roleRequirementToLvlUp);
    type.Field("_heroPotionPowrConfig", &MainHeroData::_heroPotionPowrConfig);
}

} // namespace fh
