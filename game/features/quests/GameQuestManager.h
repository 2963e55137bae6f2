#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/EntityAttributeType.h"
#include "game/features/quests/QuestConfig.h"

namespace fh {

class AudioMng;
class FeatureNotiService;
class Files;
class QuestDestinations;
class PlayerProfile;
class ServerTimeUpdated;
class TextAsset;

/// Runs the chain of quests and the daily set: counts what the player does, pays rewards and words the tasks.
class GameQuestManager : public ZORBehaviour {
public:
    static void Describe(Type<GameQuestManager>& type);

    const std::vector<QuestConfig>& SequenceQuestConfig() const { return _sequenceQuestConfig; }
    const std::vector<QuestConfig>& DailyQuestConfig() const { return _dailyQuestConfig; }
    const QuestConfig* GetSequenceQuest(int id) const;
    const QuestConfig* GetDailyQuest(int id) const;

    void UpdateQuestProgress(QuestTriggerType type, int value);
    void UpdataUpgradeAttrbute(EntityAttributeType type, int value);
    static QuestTriggerType FromAttributeToQuestType(EntityAttributeType type);
    /// Also gives the progress to show.
    bool IsQuestClaimAble(const QuestConfig& questConfig, const QuestProgress& progress, int& currentProgess) const;

    // The claims pay each quest once, but leave it to the caller to ask `IsQuestClaimAble`.
    void ActiveSequentialQuest(int index);
    void ClaimSequentialQuest();
    void ClaimQuest(const QuestConfig& quest);
    void ClaimDailyQuest(int questID);
    /// The daily chest holds nothing.
    void ClaimDailyChest() {}
    void SetDailyQuestState(int questID, QuestState state);

    void GoToMenuByQuestType(QuestTriggerType quesType);
    std::string GetQuestDescription(QuestTriggerType questType, int requireValue) const;

    /// Draws a new daily set when the day of the year has changed.
    Task<> CheckDailyQuestAvailable();
    void InitNofitication(DailyQuestData& daily);
    static void CheckNotificationForDailyQuest(DailyQuestData& daily);

    void LoadFromFile();
    /// Writes the chain into the data folder, for whoever authors it.
    void SaveTofile();
    /// Extends the chain with generated quests for the stages `fromState` to `toState`, and writes it.
    Task<> SaveData();
    void CheatQuest();
    void CheatQuest2();
    void CheatQuest3();

    /// False once the chain has run out.
    Cell<bool> SequentialQuestAvailable{true};

private:
    Ref<Files> _files;
    void OnDependenciesReady() override;
    void Validate(ContentCheck& check) const override;

    PlayerQuestData& Quests() const;
    QuestProgress* FindDailyProgress(int questID) const;
    void StartNewDay(int dayOfYear);
    void ResumeChain();
    std::string TextKeyOf(QuestTriggerType type) const;

    std::vector<QuestConfig> _sequenceQuestConfig;
    std::vector<QuestConfig> _dailyQuestConfig;
    Ref<TextAsset> _sequnenceQuestFile;
    std::vector<QuestTypeDesc> _QuestDescConfig;
    Ref<PlayerProfile> _userData;
    Ref<ServerTimeUpdated> serverTimeUpdated;
    Ref<FeatureNotiService> _FeatureNoti;
    Ref<AudioMng> _audio;
    /// Authored, not injected: the home hub is ready long after this service.
    Ref<QuestDestinations> _mainManager;
    PlayerQuestData* _playerQuest = nullptr;
    bool isInit = false;
    int fromState = 0;
    int toState = 0;
};

} // namespace fh
