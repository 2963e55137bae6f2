#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/QuestTriggerType.h"

namespace fh {

class CoinFlyEffectManager;
class GameQuestManager;
class Image;
class InventoryHelper;
class Label;
class PlayerProfile;
struct PlayerQuestData;
struct QuestConfig;

/// The home button that shows the current quest of the chain. A tap claims it, or leads to where it is done.
class SequentialQuestController : public ZORBehaviour {
public:
    static void Describe(Type<SequentialQuestController>& type);

    void QuestChanged(int id);
    void ProgressChanged(int value);
    void OnClaimQuest();
    /// False for the quests whose text already names their goal.
    static bool ShowQuestProgess(QuestTriggerType type);

private:
    void OnDependenciesReady() override;

    const QuestConfig* CurrentQuest() const;
    bool IsComplete() const;
    void ShowProgress(bool complete, int current, int target) const;
    void ShowCompletion(bool complete) const;
    void ShowHand(bool shown) const;
    void HintIfUseful() const;

    Ref<GameQuestManager> QuestManager;
    Ref<PlayerProfile> _userData;
    Ref<InventoryHelper> _invenHelper;
    Ref<Label> _questName;
    Ref<Label> _questDescrition;
    Ref<Label> _questProgress;
    Ref<Label> _questReward;
    Ref<Image> _questRewardIcon;
    Ref<Image> _notiIcon;
    /// Where the coins of a claim start.
    Ref<Transform> sequncetialUIPos;
    Ref<GameObject> _hand;
    PlayerQuestData* playerQuestData = nullptr;
    Ref<CoinFlyEffectManager> coinFlyEffectManager;
    /// Seconds between hints.
    float _handCheckDuration = 6;
    int _id = 0;
};

} // namespace fh
