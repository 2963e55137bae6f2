/*
 * Registers the tables that price and limit star upgrades, for dragons and for equipment.
 */
#include "game/data/StarConfig.h"

namespace fh {

void DragonStarUpgradeConfig::Describe(Type<DragonStarUpgradeConfig>& type) {
    type.Field("_maxLvl", &DragonStarUpgradeConfig::_maxLvl);
    type.Field("_defaultRate", &DragonStarUpgradeConfig::_defaultRate);
}

void StarUpgradeByRarity::Describe(Type<StarUpgradeByRarity>& type) {
    type.Field("_rarity", &StarUpgradeByRarity::_rarity);
    type.Field("_requirementList", &StarUpgradeByRarity::_requirementList);
}

void ItemStarUpgradeByRarity::Describe(Type<ItemStarUpgradeByRarity>& type) {
    type.Field("_rarity", &ItemStarUpgradeByRarity::_rarity);
    // This list and the two below are read at the item's present star, from 0 to kMaxStar
    // inclusive, so each needs eleven entries.
    type.Field("_requirementList", &ItemStarUpgradeByRarity::_requirementList);
    type.Field("_bonusPercent", &ItemStarUpgradeByRarity::_bonusPercent);
    type.Field("_rate", &ItemStarUpgradeByRarity::_rate);
}

} // namespace fh
