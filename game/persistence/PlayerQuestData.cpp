/*
 * Counts the player's deeds towards quests. Each path goes through `Advance`, which lets only an
 * open quest of the matching type gain progress; what follows from that is up to the caller.
 * `UpdateQuestProgess` also finishes daily quests, while the sequential quest and lists passed in
 * from outside only gain progress here.
 */
#include "game/persistence/PlayerQuestData.h"

#include "engine/core/Log.h"

namespace fh {
namespace {

/// False, with nothing changed, unless the quest is open and counts that deed.
bool Advance(const QuestProgress& quest, QuestTriggerType type, int value) {
    // The state test keeps a finished quest from gaining more and from being finished twice.
    if (quest.QuestType != type || quest.State.Value() != QuestState::Open)
        return false;
    quest.Progress.Add(value);
    return true;
}

} // namespace

void QuestProgress::Describe(Type<QuestProgress>& type) {
    type.Field("QuestID", &QuestProgress::QuestID);
    type.Field("QuestType", &QuestProgress::QuestType);
    type.Field("Progress", &QuestProgress::Progress);
    type.Field("ValueCondition", &QuestProgress::ValueCondition);
    type.Field("IsAccumulate", &QuestProgress::IsAccumulate);
    type.Field("State", &QuestProgress::State);
    type.Field("isClaimPremiumReward", &QuestProgress::isClaimPremiumReward);
    type.Field("isPremium", &QuestProgress::isPremium);
}

void DailyQuestData::Describe(Type<DailyQuestData>& type) {
    type.Field("DayOfYear", &DailyQuestData::DayOfYear);
    type.Field("point", &DailyQuestData::point);
    type.Field("chestClaimed", &DailyQuestData::chestClaimed);
    type.Field("Quest", &DailyQuestData::Quest);
    type.Field("notification", &DailyQuestData::notification);
}

void WeeklyQuestData::Describe(Type<WeeklyQuestData>& type) {
    type.Field("WeekOfYear", &WeeklyQuestData::WeekOfYear);
    type.Field("point", &WeeklyQuestData::point);
    type.Field("chestClaimed", &WeeklyQuestData::chestClaimed);
    type.Field("Quest", &WeeklyQuestData::Quest);
    type.Field("notification", &WeeklyQuestData::notification);
}

void SerializableProfile::Describe(Type<SerializableProfile>& type) {
    type.Field("point", &SerializableProfile::point);
}

void PlayerQuestData::Describe(Type<PlayerQuestData>& type) {
    type.Field("CurrentSequentialQuest", &PlayerQuestData::CurrentSequentialQuest);
    type.Field("DailyQuest", &PlayerQuestData::DailyQuest);
    type.Field("QuestDataProgress", &PlayerQuestData::QuestDataProgress);
}

// The total per type grows even when no open quest wants the deed.
void PlayerQuestData::UpdateQuestProgess(QuestTriggerType type, int value) {
    QuestDataProgress[type] += value;
    Advance(CurrentSequentialQuest, type, value);
    // A subscriber may draw the list anew.
    for (const auto& quest : QuestList(DailyQuest.Quest)) {
        // Progress is not cut off at the condition. With 3 of 5 done, a value of 4 gives 7, makes
        // the quest claimable and adds one point. The next deed finds it no longer open, so the
        // point is given once.
        if (Advance(*quest, type, value) && quest->Progress.Value() >= quest->ValueCondition) {
            quest->State.Set(QuestState::Claimable);
            DailyQuest.point.Add(1);
        }
    }
}

// Progress is reset last, so that whoever is notified of it already finds the new id, type and
// state.
void PlayerQuestData::ActiveCurrentSequentialQuest(int id, QuestTriggerType type) {
    CurrentSequentialQuest.QuestID.Set(id);
    CurrentSequentialQuest.QuestType = type;
    CurrentSequentialQuest.State.Set(QuestState::Open);
    CurrentSequentialQuest.Progress.SetAndNotify(0);
}

// Unlike the daily loop above, this leaves state and points alone: a quest that reaches its
// condition here stays open.
void PlayerQuestData::UpdateDateOnQuestProgressList(const QuestList& list, QuestTriggerType type, int value) {
    for (const auto& quest : list) {
        if (Advance(*quest, type, value) && type == QuestTriggerType::Login)
            Log::Debug("Quest Login");
    }
}

} // namespace fh
