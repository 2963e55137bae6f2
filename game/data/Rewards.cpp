/*
 * Registers the members of the reward structs with their Type descriptions, each under a text
 * name. The name is a separate string, so renaming a member in code leaves the registered name as
 * it was. BattleReward has no description.
 */
#include "game/data/Rewards.h"

namespace fh {

void CurrencyReward::Describe(Type<CurrencyReward>& type) {
    type.Field("_type", &CurrencyReward::_type);
    type.Field("_value", &CurrencyReward::_value);
}

void InvenItemReward::Describe(Type<InvenItemReward>& type) {
    type.Field("_type", &InvenItemReward::_type);
    type.Field("_itemId", &InvenItemReward::_itemId);
    type.Field("_amount", &InvenItemReward::_amount);
}

void RewardByRarity::Describe(Type<RewardByRarity>& type) {
    type.Field("_rarity", &RewardByRarity::_rarity);
    type.Field("_amount", &RewardByRarity::_amount);
}

void DardDragonReward::Describe(Type<DardDragonReward>& type) {
    type.Field("_itemReward", &DardDragonReward::_itemReward);
    type.Field("_ForLevels", &DardDragonReward::_ForLevels);
}

} // namespace fh
