/*
 * Shows the player's current quest of the sequence and handles a tap on it. A new quest id redraws
 * the whole widget, while progress redraws the counter and the signs of completion. A tap leads to
 * the fitting menu while the quest is unfinished and claims the reward once it is done. Other code
 * follows along through SequenceQuestChangeEvent. A repeating timer and the tutorial's events also
 * steer the hand that invites a tap.
 */
#include "game/screens/features/quests/SequentialQuestController.h"

#include "engine/assets/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/presentation/CoinFlyEffectManager.h"
#include "game/features/quests/GameQuestManager.h"
#include "game/features/quests/SequenceQuestChangeEvent.h"
#include "game/features/tutorial/TutorialMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/InventoryHelper.h"
#include "game/progression/TutorialChanged.h"

#include <algorithm>
#include <fmt/format.h>

namespace fh {
namespace {

/// From this quest on the player knows the widget, and gets no more hints.
constexpr int kFirstUnhintedQuest = 90;
/// The size of a claim's burst, whatever the reward.
constexpr int kBurstAmount = 100;

const RegisterType<SequentialQuestController, ZORBehaviour> kSequentialQuestController("SequentialQuestController");

} // namespace

void SequentialQuestController::Describe(Type<SequentialQuestController>& type) {
    type.Inject("QuestManager", &SequentialQuestController::QuestManager);
    type.Inject("_userData", &SequentialQuestController::_userData);
    type.Inject("_invenHelper", &SequentialQuestController::_invenHelper);
    type.Inject("coinFlyEffectManager", &SequentialQuestController::coinFlyEffectManager);
    type.Field("_questName", &SequentialQuestController::_questName);
    type.Field("_questDescrition", &SequentialQuestController::_questDescrition);
    type.Field("_questProgress", &SequentialQuestController::_questProgress);
    type.Field("_questReward", &SequentialQuestController::_questReward);
    type.Field("_questRewardIcon", &SequentialQuestController::_questRewardIcon);
    type.Field("_notiIcon", &SequentialQuestController::_notiIcon);
    type.Field("sequncetialUIPos", &SequentialQuestController::sequncetialUIPos);
    type.Field("_hand", &SequentialQuestController::_hand);
    type.Field("_handCheckDuration", &SequentialQuestController::_handCheckDuration);
}

void SequentialQuestController::OnDependenciesReady() {
    // A plain pointer into the profile's data, set before the subscriptions because their handlers
    // read it.
    playerQuestData = &_userData->MasterData()._questData;
    const QuestProgress& current = playerQuestData->CurrentSequentialQuest;
    current.QuestID.Subscribe(this, [this](int id) { QuestChanged(id); });
    current.Progress.Subscribe(this, [this](int value) { ProgressChanged(value); });
    GetComponent<Button>()->onClick.Add(this, [this] { OnClaimQuest(); });
    QuestManager->SequentialQuestAvailable.Subscribe(this, [this](bool available) { SetActive(available); });
    Broker::Subscribe<TutorialChanged>(this, [this](const TutorialChanged& change) {
        ShowCompletion(IsComplete());
        // ShowCompletion goes by TutorialMng::IsRunning; the event's own flag puts the hand away
        // at a start whatever that says at this moment.
        if (change._isStart)
            ShowHand(false);
    });
    Every(this, _handCheckDuration, [this] { HintIfUseful(); });
}

void SequentialQuestController::QuestChanged(int id) {
    _id = id;
    const QuestConfig* quest = QuestManager->GetSequenceQuest(id);
    if (!quest)
        return;
    const int target = quest->TriggerValueNeeded;
    // Ids count from 0, so id 0 is shown as number 1. The English word steps in where the
    // localization has no entry.
    _questName->SetText(fmt::format("{} {}", Localization::Find("Main/Quest").value_or("Quest"), id + 1));
    _questDescrition->SetText(QuestManager->GetQuestDescription(quest->QuestType, target));
    if (!quest->CompletedRewards.IsEmpty()) {
        const auto& [currency, amount] = *quest->CompletedRewards.begin();
        _questReward->SetText(std::to_string(amount));
        _questRewardIcon->SetSprite(_invenHelper->GetCurrencyIcon(currency));
    }

    // Goes by the stored state, where ProgressChanged asks the manager to work it out.
    const bool complete = playerQuestData->CurrentSequentialQuest.State.Value() == QuestState::Claimable;
    ShowCompletion(complete);
    // Draws only the two ends, 0/50 or 50/50 for a target of 50; counts in between come from
    // ProgressChanged.
    ShowProgress(complete, complete ? target : 0, target);
    Broker::Publish(SequenceQuestChangeEvent{QuestState::Open, _id});
    _questProgress->SetActive(ShowQuestProgess(quest->QuestType));
}

void SequentialQuestController::ProgressChanged(int /*value*/) {
    const QuestConfig* quest = CurrentQuest();
    if (!quest)
        return;
    int current = 0;
    // `current` is filled in by the call and may lie outside the range to be shown.
    const bool complete = QuestManager->IsQuestClaimAble(*quest, playerQuestData->CurrentSequentialQuest, current);
    const int target = quest->TriggerValueNeeded;
    ShowCompletion(complete);
    // Keeps the count between 0 and the target: 73 out of 50 is shown as 50/50.
    ShowProgress(complete, std::max(0, std::min(current, target)), target);
    // Sent at every change of progress while the quest is complete, so a listener has to cope with
    // repeats.
    if (complete)
        Broker::Publish(SequenceQuestChangeEvent{QuestState::Claimable, _id});
}

void SequentialQuestController::OnClaimQuest() {
    const QuestConfig* quest = CurrentQuest();
    if (!quest)
        return;
    // Completion is worked out afresh at the tap, not read from what the widget shows.
    if (!IsComplete()) {
        QuestManager->GoToMenuByQuestType(quest->QuestType);
        ShowHand(false);
        return;
    }
    if (!quest->CompletedRewards.IsEmpty()) {
        // Only the currency comes from the reward; the number of coins is fixed. It is spawned
        // before the claim, while `quest` is still the current one.
        coinFlyEffectManager->Spawn(kBurstAmount, sequncetialUIPos->GetRectTransform(),
                                    CoinFlyLayer::CoinFly_Layer_Battle, quest->CompletedRewards.begin()->first);
    }
    QuestManager->ClaimSequentialQuest();
    Broker::Publish(SequenceQuestChangeEvent{QuestState::Claimed, _id});
}

// Hides the counter for these wins and shows it for every other type, so a new type has a counter
// unless it is added here.
bool SequentialQuestController::ShowQuestProgess(QuestTriggerType type) {
    using enum QuestTriggerType;
    return type != Win_Stage && type != Win_Coin_Dungeon && type != Win_Cash_Dungeon && type != Win_Shared_Dungeon;
}

// Looks up the id in the player's data, not `_id`, so the answer doesn't depend on whether
// QuestChanged has run yet. Null when the manager has no quest for it, which each caller checks.
const QuestConfig* SequentialQuestController::CurrentQuest() const {
    return QuestManager->GetSequenceQuest(playerQuestData->CurrentSequentialQuest.QuestID.Value());
}

// False without a quest. The count is required by the call and dropped here.
bool SequentialQuestController::IsComplete() const {
    const QuestConfig* quest = CurrentQuest();
    int current = 0;
    return quest && QuestManager->IsQuestClaimAble(*quest, playerQuestData->CurrentSequentialQuest, current);
}

// A finished quest has both numbers in green; otherwise only the count is red, as the 12 in 12/50.
void SequentialQuestController::ShowProgress(bool complete, int current, int target) const {
    _questProgress->SetText(complete ? fmt::format("(<color=green>{}/{}</color>)", current, target)
                                     : fmt::format("(<color=red>{}</color>/{})", current, target));
}

// The icon marks a finished quest even during a lesson, the hand does not.
void SequentialQuestController::ShowCompletion(bool complete) const {
    _notiIcon->SetActive(complete);
    ShowHand(complete && !TutorialMng::IsRunning());
}

// Tests for a lesson itself, so no caller can bring up the hand during one. The hand is optional.
void SequentialQuestController::ShowHand(bool shown) const {
    // A lesson has a hand of its own.
    if (_hand)
        _hand->SetActive(shown && !TutorialMng::IsRunning());
}

void SequentialQuestController::HintIfUseful() const {
    const QuestProgress& current = playerQuestData->CurrentSequentialQuest;
    // The battle does these by itself: a tap leads nowhere.
    const bool isBattleQuest =
        current.QuestType == QuestTriggerType::Kill_Enemy || current.QuestType == QuestTriggerType::Win_Stage;
    // Completion plays no part: the hand also points at unfinished quests, where a tap opens the
    // menu to do them. Id 89 is the last to get this hint.
    if (current.QuestID.Value() < kFirstUnhintedQuest && !isBattleQuest && !TutorialMng::IsRunning())
        ShowHand(true);
}

} // namespace fh
