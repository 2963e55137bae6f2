#pragma once

#include "framework/screens/UIModal.h"
#include "game/screens/features/quests/QuestUIData.h"

namespace fh {

class Button;
class GameQuestManager;
class PlayerProfile;
class QuestController;
class ServerTimeUpdated;

/// Lists today's quests, those that can be claimed first.
class DailyQuestUIModal : public UIModal, public IFullScreenModal {
public:
    static void Describe(Type<DailyQuestUIModal>& type);

    static Task<> OpenMenu();

    Task<> PopulateDataAsync(ScreenData data) override;
    void ClaimQuest(int id, QuestGroupType questType, bool isPremiumReward);
    void BindUIList();
    void SortList();
    Task<> Close();
    /// The daily chest holds nothing, and has no effect to show.
    void ClaimChest();
    Task<> ActiveOpenChestVFX() { return {}; }

private:
    void ZORStart() override;

    Ref<QuestController> _questController;
    QuestGroupType _questType = QuestGroupType::QUEST_GROUP_TYPE_DAILY;
    Ref<Button> _close;
    Ref<GameQuestManager> _questMng;
    Ref<PlayerProfile> _userData;
    Ref<ServerTimeUpdated> serverTimeUpdated;
    /// The rows as the list has them, and as they are being built and sorted.
    std::vector<QuestUIData> dataList;
    std::vector<QuestUIData> questDataList;
};

} // namespace fh
