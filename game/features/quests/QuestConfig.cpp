/*
 * Registers the quest data for loading and prepares lists of quests for use. NumberByPosition and
 * BuildRewards complete a list in place, while GenerateStageQuests produces new entries that still
 * need both steps. The manager applies them after loading the daily set and after extending the
 * chain.
 */
#include "game/features/quests/QuestConfig.h"

namespace fh {

void QuestConfig::Describe(Type<QuestConfig>& type) {
    type.Field("Id", &QuestConfig::Id);
    type.Field("IsClaimByAds", &QuestConfig::IsClaimByAds);
    type.Field("TriggerValueNeeded", &QuestConfig::TriggerValueNeeded);
    type.Field("CompletedRewards", &QuestConfig::CompletedRewards);
    type.Field("_rewardType", &QuestConfig::_rewardType);
    type.Field("_rewardAmount", &QuestConfig::_rewardAmount);
    type.Field("IsAccumulate", &QuestConfig::IsAccumulate);
    type.Field("QuestType", &QuestConfig::QuestType);
    type.Field("NextTutorialId", &QuestConfig::NextTutorialId);
}

void QuestTypeDesc::Describe(Type<QuestTypeDesc>& type) {
    type.Field("_type", &QuestTypeDesc::_type);
    type.Field("_desc", &QuestTypeDesc::_desc);
}

// Overwrites whatever ids were authored, counting from 0, so an id is also the quest's index in
// the list. Inserting a quest in the middle shifts the ids of those after it, which saved progress
// refers to.
void NumberByPosition(std::vector<QuestConfig>& quests) {
    int position = 0;
    for (QuestConfig& quest : quests)
        quest.Id = position++;
}

void BuildRewards(std::vector<QuestConfig>& quests) {
    for (QuestConfig& quest : quests) {
        // A non-zero single reward replaces the whole list: Cash with 100 becomes one entry of
        // 100. An authored list survives only when the single amount is 0.
        if (quest._rewardAmount != 0 || quest.CompletedRewards.IsEmpty())
            quest.CompletedRewards = {{quest._rewardType, quest._rewardAmount}};
    }
}

// Both ends of the range are included, and a fromStage above toStage gives an empty list.
std::vector<QuestConfig> GenerateStageQuests(int fromStage, int toStage) {
    using enum QuestTriggerType;
    constexpr bool kAllTime = true;
    constexpr bool kFromNow = false;
    constexpr int kSmallReward = 100;
    constexpr int kMediumReward = 150;
    constexpr int kLargeReward = 250;
    constexpr int kLastStepWithoutHeroLevels = 284;

    std::vector<QuestConfig> quests;
    const auto add = [&](QuestTriggerType trigger, bool accumulates, int target, int cash) {
        quests.push_back({.TriggerValueNeeded = target,
                          ._rewardType = CurrencyType::Cash,
                          ._rewardAmount = cash,
                          .IsAccumulate = accumulates,
                          .QuestType = trigger});
    };
    for (int stage = fromStage; stage <= toStage; ++stage) {
        const int step = stage - fromStage;
        // These targets grow with each step because they are compared with lifetime tallies, where
        // a fixed target would already be met. From stage 1, stage 4 is step 3: 60 draws, 115
        // upgrades and dungeon level 3.
        const int draws = 15 + 15 * step;
        const int upgrades = 100 + 5 * step;
        const int dungeonLevel = step / 3 + 2;
        add(Kill_Enemy, kFromNow, stage / 2 + 10, kLargeReward);
        if (stage % 2 == 0) {
            add(Summon_Equipment, kAllTime, draws, kLargeReward);
            add(Upgrade_Atk, kAllTime, upgrades, kMediumReward);
            add(Upgrade_HP, kAllTime, upgrades, kMediumReward);
            add(Summon_Dragon, kAllTime, draws, kLargeReward);
            add(Upgrade_HP_Regen, kAllTime, upgrades, kMediumReward);
        }
        if (stage % 4 == 0) {
            add(StarUpItem_xTimes, kFromNow, 2, kMediumReward);
            add(Win_Coin_Dungeon, kAllTime, dungeonLevel, kMediumReward);
            add(Win_Cash_Dungeon, kAllTime, dungeonLevel, kMediumReward);
            add(StarUpDrago_xTimes, kFromNow, 1, kLargeReward);
            add(Win_Shared_Dungeon, kAllTime, dungeonLevel, kLargeReward);
            // Starting from stage 1, the first stage to pass is 288: step 287 exceeds 284, and the
            // target is 287 / 3 + 5 = 100.
            if (step > kLastStepWithoutHeroLevels)
                add(LevelUpHero_toLvl, kAllTime, step / 3 + 5, kLargeReward);
        }
        // Added last, so reaching the stage closes the group of quests generated for it.
        add(Win_Stage, kAllTime, stage, kSmallReward);
    }
    return quests;
}

} // namespace fh
