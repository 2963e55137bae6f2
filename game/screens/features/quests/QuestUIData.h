#pragma once

#include "engine/core/Task.h"
#include "game/features/quests/QuestConfig.h"

namespace fh {

/// What one row of a quest list shows.
struct QuestUIData {
    /// Takes the quest's id, its group and whether the premium reward is meant.
    std::function<void(int, QuestGroupType, bool)> ClaimQuestAction;
    QuestConfig questConfig;
    std::shared_ptr<QuestProgress> questData;
    QuestGroupType questType{};
    bool isFirstQuest = false;
};

/// A row of a quest list.
class IQuestItemSetData {
public:
    virtual ~IQuestItemSetData() = default;

    virtual Task<> SetData(QuestUIData data) = 0;
    virtual Task<> SetData(QuestUIData data, Cell<bool> premiumActive) = 0;
};

} // namespace fh
