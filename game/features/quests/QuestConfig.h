#pragma once

#include "engine/core/Type.h"
#include "game/data/CurrencyType.h"
#include "game/data/QuestTriggerType.h"
#include "game/persistence/PlayerQuestData.h"

#include <functional>
#include <string>

namespace fh {

/// Which list of quests a screen shows.
enum class QuestGroupType {
    QUEST_GROUP_TYPE_DAILY,
    QUEST_GROUP_TYPE_WEEKLY,
    QUEST_GROUP_TYPE_SEQUENTIAL,
    QUEST_GROUP_TYPE_BATTLE_PASS,
    QUEST_GROUP_TYPE_EVENT,
    QUEST_GROUP_TYPE_REPEAT
};
constexpr std::string_view EnumNames(QuestGroupType) {
    return "QUEST_GROUP_TYPE_DAILY QUEST_GROUP_TYPE_WEEKLY QUEST_GROUP_TYPE_SEQUENTIAL QUEST_GROUP_TYPE_BATTLE_PASS "
           "QUEST_GROUP_TYPE_EVENT QUEST_GROUP_TYPE_REPEAT";
}

/// One quest of the chain or of the daily set.
struct QuestConfig {
    static void Describe(Type<QuestConfig>& type);

    /// Its position in its list, from 0.
    int Id = 0;
    bool IsClaimByAds = false;
    int TriggerValueNeeded = 0;
    OrderedMap<CurrencyType, int> CompletedRewards;
    /// A daily quest's one reward, from which its `CompletedRewards` is built.
    CurrencyType _rewardType{};
    int _rewardAmount = 0;
    /// Counts the all-time tally, not only what happens while the quest is open.
    bool IsAccumulate = false;
    QuestTriggerType QuestType{};
    std::string NextTutorialId;
};

void NumberByPosition(std::vector<QuestConfig>& quests);
/// Makes each quest's single reward its `CompletedRewards`. A quest that has only the latter keeps them.
void BuildRewards(std::vector<QuestConfig>& quests);
/// A regular round of quests for each stage of a range: a starting point for authoring a longer chain.
std::vector<QuestConfig> GenerateStageQuests(int fromStage, int toStage);

/// The translation key of the quests that count one trigger.
struct QuestTypeDesc {
    static void Describe(Type<QuestTypeDesc>& type);

    QuestTriggerType _type{};
    std::string _desc;
};

/// Published when a quest of the chain opens and when it is claimed.
struct QuestStateUpdate {
    int idQuest = 0;
    std::string NextTutorialId;
    QuestState questState{};
    std::function<void()> callBack;
    QuestTriggerType questType{};
};

} // namespace fh
