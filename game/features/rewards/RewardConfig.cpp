/*
 * Registers the fields of the reward structs by name with the type system, each under the name of
 * its member.
 */
#include "game/features/rewards/RewardConfig.h"

namespace fh {

void DailyReward::Describe(Type<DailyReward>& type) {
    type.Field("_Type", &DailyReward::_Type);
    type.Field("_currency", &DailyReward::_currency);
    type.Field("_numOfItem", &DailyReward::_numOfItem);
    type.Field("ItemID", &DailyReward::ItemID);
    type.Field("_fixedItemType", &DailyReward::_fixedItemType);
}

void RewardChest::Describe(Type<RewardChest>& type) {
    type.Field("_chestType", &RewardChest::_chestType);
    type.Field("_currency", &RewardChest::_currency);
    type.Field("_numOfItem", &RewardChest::_numOfItem);
    type.Field("_isRandomItemType", &RewardChest::_isRandomItemType);
    type.Field("_fixedItemType", &RewardChest::_fixedItemType);
}

// PathManager creates its steps in code: StepAt sets the stage and the two rewards, and the
// special fields are filled for the first step alone.
void BattlePasReward::Describe(Type<BattlePasReward>& type) {
    type.Field("_requireValue", &BattlePasReward::_requireValue);
    type.Field("_normalReward", &BattlePasReward::_normalReward);
    type.Field("_passReward", &BattlePasReward::_passReward);
    type.Field("_isSpecialGoldPath", &BattlePasReward::_isSpecialGoldPath);
    type.Field("_specialRewarID", &BattlePasReward::_specialRewarID);
    type.Field("_specialRType", &BattlePasReward::_specialRType);
}

// PlayTimeItem subtracts the counted seconds from _requireValue, so a rung with 0 can be claimed
// without waiting.
void PlayTimeRewardData::Describe(Type<PlayTimeRewardData>& type) {
    type.Field("_requireValue", &PlayTimeRewardData::_requireValue);
    type.Field("_reward", &PlayTimeRewardData::_reward);
}

} // namespace fh
