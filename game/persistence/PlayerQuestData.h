#pragma once

#include "engine/core/Type.h"
#include "game/data/QuestTriggerType.h"

namespace fh {

/// How far a quest has come.
enum class QuestState { Locked, Open, Claimable, Claimed };
constexpr std::string_view EnumNames(QuestState) {
    return "Locked Open Claimable Claimed";
}

/// Whether a timed event still runs.
enum class EventState { Active, End };
constexpr std::string_view EnumNames(EventState) {
    return "Active End";
}

/// One quest the player has been given.
struct QuestProgress {
    static void Describe(Type<QuestProgress>& type);

    /// -1 for none.
    Cell<int> QuestID{-1};
    QuestTriggerType QuestType = QuestTriggerType::Login;
    Cell<int> Progress;
    std::int64_t ValueCondition = 0;
    bool IsAccumulate = false;
    Cell<QuestState> State{QuestState::Locked};
    Cell<bool> isClaimPremiumReward;
    bool isPremium = false;
};

/// Shared, so that a row on screen may keep its quest while the list is drawn anew.
using QuestList = std::vector<std::shared_ptr<QuestProgress>>;

/// Today's quests.
struct DailyQuestData {
    static void Describe(Type<DailyQuestData>& type);

    /// The day they were drawn for; -1 before the first draw.
    int DayOfYear = -1;
    /// How many are completed.
    Cell<int> point;
    bool chestClaimed = false;
    QuestList Quest;
    Cell<bool> notification;
};

/// A week's quests.
struct WeeklyQuestData {
    static void Describe(Type<WeeklyQuestData>& type);

    int WeekOfYear = -1;
    Cell<int> point;
    bool chestClaimed = false;
    QuestList Quest;
    Cell<bool> notification;
};

/// A bare score.
struct SerializableProfile {
    static void Describe(Type<SerializableProfile>& type);

    int point = 0;
};

/// The quest line, the daily quests and the lifetime count of every deed.
struct PlayerQuestData {
    static void Describe(Type<PlayerQuestData>& type);

    /// Completes daily quests; whether the sequential one is complete is for the quest manager to say.
    void UpdateQuestProgess(QuestTriggerType type, int value);
    void ActiveCurrentSequentialQuest(int id, QuestTriggerType type);
    /// Advances the open quests of that trigger without completing any.
    void UpdateDateOnQuestProgressList(const QuestList& list, QuestTriggerType type, int value);

    QuestProgress CurrentSequentialQuest;
    DailyQuestData DailyQuest;
    OrderedMap<QuestTriggerType, int> QuestDataProgress;
};

} // namespace fh
