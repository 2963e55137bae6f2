#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/screens/features/quests/QuestUIData.h"

namespace fh {

class AdsService;
class Button;
class CoinFlyEffectManager;
class GameQuestManager;
class Image;
class InventoryHelper;
class Label;
class Slider;

/// One daily quest: its task, its progress, its reward and the button that claims it.
class DailyQuestItem : public ZORBehaviour, public IQuestItemSetData {
public:
    static void Describe(Type<DailyQuestItem>& type);

    Task<> SetData(QuestUIData data) override;
    /// Daily quests have no premium reward.
    Task<> SetData(QuestUIData data, Cell<bool> premiumActive) override;
    virtual void UpdateCellUI() {}
    virtual void UpdateQuestState(QuestState state);
    virtual void UpdateProgress(int value);
    virtual void ClaimQuest();
    virtual void UpdateClaimButtonState();
    Task<> ClaimByAds();
    void RefreshCellView() {}

private:
    void OnDependenciesReady() override;

    /// Takes its own copy: the claim sorts the list, which binds this row to another quest.
    void Claim(QuestUIData quest);

    Ref<Label> Name;
    Ref<Label> Progress;
    Ref<Label> RewarValue;
    Ref<Button> ClaimBtn;
    Ref<Button> AdsBtn;
    Ref<Image> rewardIcon;
    Ref<Image> background;
    Ref<Slider> SliderProgress;
    Ref<GameQuestManager> _questMng;
    Ref<AdsService> _adsService;
    Ref<CoinFlyEffectManager> coinFlyEffectManager;
    Ref<InventoryHelper> _invenHelper;
    Ref<GameObject> Completed;
    Ref<Transform> spawnVfxPos;
    QuestUIData _data;
    ScopedSubscription progressDisposable;
    ScopedSubscription stateDisposable;
    bool ready = false;
};

} // namespace fh
