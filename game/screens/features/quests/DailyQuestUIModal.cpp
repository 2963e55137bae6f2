/*
 * Builds the rows of the daily quests from the config and the player's progress, sorts them and
 * hands a copy to the list's controller. Each row carries a callback to ClaimQuest, which claims
 * the quest, then sorts and binds the rows again, so that a claimed quest sinks to the end. Rows
 * share their progress objects with the profile, so a new sort sees current states without a
 * rebuild.
 */
#include "game/screens/features/quests/DailyQuestUIModal.h"

#include "engine/ui/Button.h"
#include "framework/screens/UIModalManager.h"
#include "game/features/quests/GameQuestManager.h"
#include "game/persistence/PlayerProfile.h"
#include "game/persistence/ServerTimeUpdated.h"
#include "game/screens/features/quests/QuestController.h"

#include <algorithm>

namespace fh {
namespace {

/// The groups of the list, from its top.
enum class Place { Claimable, ClaimableByAd, OpenByAd, Open, Locked, Claimed };

// The order of the enumerators is the sort key: a claimable quest behind an advertisement (1)
// comes before a plain open one (3).
Place PlaceOf(const QuestUIData& row) {
    const bool byAd = row.questConfig.IsClaimByAds;
    switch (row.questData->State.Value()) {
    case QuestState::Claimable:
        return byAd ? Place::ClaimableByAd : Place::Claimable;
    case QuestState::Open:
        return byAd ? Place::OpenByAd : Place::Open;
    case QuestState::Locked:
        return Place::Locked;
    default:
        return Place::Claimed;
    }
}

const RegisterType<DailyQuestUIModal, UIModal> kDailyQuestUIModal("DailyQuestUIModal");

} // namespace

void DailyQuestUIModal::Describe(Type<DailyQuestUIModal>& type) {
    type.Field("_questController", &DailyQuestUIModal::_questController);
    type.Field("_questType", &DailyQuestUIModal::_questType);
    type.Field("_close", &DailyQuestUIModal::_close);
    type.Inject("_questMng", &DailyQuestUIModal::_questMng);
    type.Inject("_userData", &DailyQuestUIModal::_userData);
    type.Inject("serverTimeUpdated", &DailyQuestUIModal::serverTimeUpdated);
}

Task<> DailyQuestUIModal::OpenMenu() {
    co_await UIModalManager::OpenPopup<DailyQuestUIModal>();
}

void DailyQuestUIModal::ZORStart() {
    _close->onClick.Add(this, [] { UIModalManager::CloseTop(); });
}

Task<> DailyQuestUIModal::PopulateDataAsync(ScreenData /*data*/) {
    const QuestList& today = _userData->MasterData()._questData.DailyQuest.Quest;
    questDataList.clear();
    for (const QuestConfig& quest : _questMng->DailyQuestConfig()) {
        const auto progress =
            std::ranges::find(today, quest.Id, [](const auto& each) { return each->QuestID.Value(); });
        // The config can hold more quests than today's list; one without progress today gets no
        // row.
        if (progress == today.end())
            continue;
        // The callback is bound to a plain `this`, so it must not be called once this modal is
        // gone.
        questDataList.push_back({.ClaimQuestAction = std::bind_front(&DailyQuestUIModal::ClaimQuest, this),
                                 .questConfig = quest,
                                 .questData = *progress,
                                 .questType = _questType});
    }
    SortList();
    dataList = questDataList;
    _questController->InitDataAsync(dataList);
    return {};
}

// The claim comes before the sort, which would otherwise place the quest by its old state.
void DailyQuestUIModal::ClaimQuest(int id, QuestGroupType /*questType*/, bool /*isPremiumReward*/) {
    _questMng->ClaimDailyQuest(id);
    BindUIList();
}

void DailyQuestUIModal::BindUIList() {
    SortList();
    dataList = questDataList;
    // Replacing the rows and binding those in sight keeps the scroll position, where InitDataAsync
    // would start from the top.
    _questController->data = dataList;
    _questController->ResetData();
}

// Being stable, it keeps the order within a group, at first that of the config, so rows don't jump
// about without cause.
void DailyQuestUIModal::SortList() {
    std::ranges::stable_sort(questDataList, {}, PlaceOf);
}

Task<> DailyQuestUIModal::Close() {
    return UIModalManager::Close(this);
}

void DailyQuestUIModal::ClaimChest() {
    // Makes a second tap harmless once the chest is taken.
    if (_userData->MasterData()._questData.DailyQuest.chestClaimed)
        return;
    _questMng->ClaimDailyChest();
    ActiveOpenChestVFX();
}

} // namespace fh
