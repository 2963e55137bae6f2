/*
 * Shows one quest as a row of a list and claims its reward. SetData stores the quest and
 * subscribes to its progress and state, so later changes redraw the row without another call. Both
 * handlers pass through UpdateClaimButtonState, which also moves a finished daily quest from Open
 * to Claimable. A claim, direct or after an advertisement, runs the callback held in the row's
 * data and then spawns the coins.
 */
#include "game/screens/features/quests/DailyQuestItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/battle/presentation/CoinFlyEffectManager.h"
#include "game/features/quests/GameQuestManager.h"
#include "game/progression/InventoryHelper.h"
#include "game/services/ads/AdsService.h"

#include <fmt/format.h>

namespace fh {
namespace {

constexpr Color kOpenTint{1, 1, 1, 1};
constexpr Color kDoneTint{1, 0.92156863f, 0.015686275f, 1};

const RegisterType<DailyQuestItem, ZORBehaviour> kDailyQuestItem("DailyQuestItem");

} // namespace

void DailyQuestItem::Describe(Type<DailyQuestItem>& type) {
    type.Field("Name", &DailyQuestItem::Name);
    type.Field("Progress", &DailyQuestItem::Progress);
    type.Field("RewarValue", &DailyQuestItem::RewarValue);
    type.Field("ClaimBtn", &DailyQuestItem::ClaimBtn);
    type.Field("AdsBtn", &DailyQuestItem::AdsBtn);
    type.Field("rewardIcon", &DailyQuestItem::rewardIcon);
    type.Field("background", &DailyQuestItem::background);
    type.Field("SliderProgress", &DailyQuestItem::SliderProgress);
    type.Field("Completed", &DailyQuestItem::Completed);
    type.Field("spawnVfxPos", &DailyQuestItem::spawnVfxPos);
    type.Inject("_questMng", &DailyQuestItem::_questMng);
    type.Inject("_adsService", &DailyQuestItem::_adsService);
    type.Inject("coinFlyEffectManager", &DailyQuestItem::coinFlyEffectManager);
    type.Inject("_invenHelper", &DailyQuestItem::_invenHelper);
}

void DailyQuestItem::OnDependenciesReady() {
    ClaimBtn->onClick.Add(this, [this] { ClaimQuest(); });
    if (AdsBtn)
        AdsBtn->onClick.Add(this, [this] { ClaimByAds(); });
    // Set last: it releases a SetData that came early, which needs the injected managers.
    ready = true;
}

// Can be called again and again on one row, since the list recycles its cells. Everything that
// depends on the quest has to be set here or in the two handlers.
Task<> DailyQuestItem::SetData(QuestUIData data) {
    co_await WaitUntil([this] { return ready; });
    _data = std::move(data);
    const QuestConfig& quest = _data.questConfig;
    if (!quest.CompletedRewards.IsEmpty()) {
        const auto& [currency, amount] = *quest.CompletedRewards.begin();
        rewardIcon->SetSprite(_invenHelper->GetCurrencyIcon(currency));
        RewarValue->SetText(std::to_string(amount));
    }
    // The flag swaps the buttons: a quest claimed by an advertisement hides the plain one.
    if (AdsBtn)
        AdsBtn->SetActive(quest.IsClaimByAds);
    ClaimBtn->SetActive(!quest.IsClaimByAds);

    // `_data` is the new quest by now, so a change in the old quest's state must not reach
    // UpdateQuestState, which would draw one quest with the state of the other.
    stateDisposable.Dispose();
    progressDisposable = _data.questData->Progress.Subscribe(this, [this](int value) { UpdateProgress(value); });
    stateDisposable = _data.questData->State.Subscribe(this, [this](QuestState state) { UpdateQuestState(state); });
}

Task<> DailyQuestItem::SetData(QuestUIData data, Cell<bool> /*premiumActive*/) {
    SetData(std::move(data));
    return {};
}

void DailyQuestItem::UpdateProgress(int /*value*/) {
    const QuestConfig& quest = _data.questConfig;
    int current = 0;
    int target = quest.TriggerValueNeeded;
    // The call also fills in `current`, the count shown below.
    const bool complete = _questMng->IsQuestClaimAble(quest, *_data.questData, current);
    // A Win_Stage quest for stage 20 thus reads (0/1) until it can be claimed and (1/1) from then
    // on, never (12/20).
    if (quest.QuestType == QuestTriggerType::Win_Stage) {
        // Its target is a stage, not a count: the stage is either cleared or not.
        current = complete ? 1 : 0;
        target = 1;
    }
    UpdateClaimButtonState();
    Name->SetText(_questMng->GetQuestDescription(quest.QuestType, quest.TriggerValueNeeded));
    Progress->SetText(fmt::format("({}/{})", current, target));
    SliderProgress->SetMaxValue(static_cast<float>(target));
    SliderProgress->SetValue(static_cast<float>(current));
}

// The buttons work from the moment the target is reached until the claim. With a target of 5,
// progress 4 leaves them off and 5 turns them on.
void DailyQuestItem::UpdateClaimButtonState() {
    const QuestState state = _data.questData->State.Value();
    const bool enabled =
        state != QuestState::Claimed && _data.questData->Progress.Value() >= _data.questConfig.TriggerValueNeeded;
    // The test for Open makes this a single step. If the new state comes back through
    // UpdateQuestState, it is Claimable by then and the calls end there.
    if (enabled && state == QuestState::Open && _data.questType == QuestGroupType::QUEST_GROUP_TYPE_DAILY)
        _questMng->SetDailyQuestState(_data.questConfig.Id, QuestState::Claimable);
    ClaimBtn->SetInteractable(enabled);
    if (AdsBtn)
        AdsBtn->SetInteractable(enabled);
}

void DailyQuestItem::UpdateQuestState(QuestState state) {
    UpdateClaimButtonState();
    Completed->SetActive(state == QuestState::Claimed);
    // Every state but Open shares the second tint; the Completed mark sets claimed rows apart.
    if (background)
        background->SetColor(state == QuestState::Open ? kOpenTint : kDoneTint);
}

void DailyQuestItem::ClaimQuest() {
    Claim(_data);
}

Task<> DailyQuestItem::ClaimByAds() {
    // Copied before the wait: the row may show another quest by the time the advertisement ends,
    // and the reward belongs to the one it was played for.
    const QuestUIData quest = _data;
    if (co_await _adsService->PlayRewardAdsAsync(RewardAdsPlace::Reward_DailyQuest) == PlayedAdsState::Completed)
        Claim(quest);
}

void DailyQuestItem::Claim(QuestUIData quest) {
    // The last argument asks for the plain reward, not the premium one.
    quest.ClaimQuestAction(quest.questConfig.Id, quest.questType, false);
    if (quest.questConfig.CompletedRewards.IsEmpty())
        return;
    const auto& [currency, amount] = *quest.questConfig.CompletedRewards.begin();
    coinFlyEffectManager->Spawn(amount, spawnVfxPos->GetRectTransform(), CoinFlyLayer::CoinFly_Layer_UI, currency);
}

} // namespace fh
