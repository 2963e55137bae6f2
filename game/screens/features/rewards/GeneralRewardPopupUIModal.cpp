/*
 * Shows a batch of rewards and, when claimed, grants it. PopulateDataAsync accepts the data and
 * passes it to LoadData, which binds the cards, the currencies and the progress bar, then starts
 * the reveal. Cards are bound to hidden slots first and switched on one by one afterwards. Grant
 * works from the same stored data, not from what the slots show.
 */
#include "game/screens/features/rewards/GeneralRewardPopupUIModal.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/core/BigString.h"
#include "framework/screens/UIModalManager.h"
#include "game/progression/InventoryHelper.h"
#include "game/screens/features/summon/SummonedItemUI.h"

namespace fh {
namespace {

const RegisterType<GeneralRewardPopupUIModal, ClaimPopup> kGeneralRewardPopup("GeneralRewardPopupUIModal");

// The pause after each card: the first shows at once, and the tenth after about 540 ms.
constexpr int kRevealStepMs = 60;

// Works on its own copy, so the caller's order stays as it was. Each step swaps the last open
// place with a random one up to and including itself, which relies on Range leaving out its upper
// end.
template <class T>
std::vector<T> Shuffled(std::vector<T> items) {
    // The size is made signed first, so an empty list starts at -1 and skips the loop instead of
    // wrapping round.
    for (int last = static_cast<int>(items.size()) - 1; last > 0; --last)
        std::iter_swap(items.begin() + last, items.begin() + Random::Cosmetic().Range(0, last + 1));
    return items;
}

} // namespace

void GeneralRewardPopupUIModal::Describe(Type<GeneralRewardPopupUIModal>& type) {
    type.Field("_contentRoot", &GeneralRewardPopupUIModal::_contentRoot);
    type.Field("_rewardRoot", &GeneralRewardPopupUIModal::_rewardRoot);
    type.Field("_progress", &GeneralRewardPopupUIModal::_progress);
    type.Field("_maxTxt", &GeneralRewardPopupUIModal::_maxTxt);
    type.Field("_currentTxt", &GeneralRewardPopupUIModal::_currentTxt);
}

void GeneralRewardPopupUIModal::OpenMenu(std::shared_ptr<RewardGeneralUIData> data) {
    UIModalManager::OpenPopup<GeneralRewardPopupUIModal>(std::move(data));
}

Task<> GeneralRewardPopupUIModal::PopulateDataAsync(ScreenData data) {
    co_await WaitUntil([this] { return DependenciesReadied(); });
    const auto rewards = std::dynamic_pointer_cast<RewardGeneralUIData>(data);
    // The cast gives null both for missing data and for data of another type.
    if (!rewards)
        co_return;
    // Stored before Offer(), because Grant reads `_data`. LoadData stores it again for callers
    // that come to it directly.
    _data = rewards;
    Offer();
    LoadData(rewards);
}

void GeneralRewardPopupUIModal::LoadData(std::shared_ptr<RewardGeneralUIData> data) {
    _data = std::move(data);
    BindCards();
    BindCurrencies();
    _progress->SetMaxValue(static_cast<float>(_data->Max));
    _progress->SetValue(static_cast<float>(_data->current));
    _maxTxt->SetText(fmt::format("Offline Max Reward :{}M", _data->Max));
    _currentTxt->SetText(fmt::format("{}M", _data->current));
    ShowResults(static_cast<int>(_data->_data.size()));
}

// The children of `_contentRoot` must be at least as many as the cards, as the slot index is not
// checked against them.
void GeneralRewardPopupUIModal::BindCards() {
    for (int slot = 0; slot < _contentRoot->ChildCount(); ++slot)
        _contentRoot->GetChild(slot).SetActive(false);
    int slot = 0;
    for (const Ref<GeneralInventoryUIData>& card : Shuffled(_data->_data))
        _contentRoot->GetChild(slot++).GetComponent<SummonedItemUI>()->BindData(card);
}

// Rows without a currency are hidden: two rewards on four rows leave rows 2 and 3 off. Rewards
// beyond the last row are not shown, but Grant still passes on the whole list.
void GeneralRewardPopupUIModal::BindCurrencies() {
    for (int index = 0; index < _rewardRoot->ChildCount(); ++index) {
        const Transform& row = _rewardRoot->GetChild(index);
        const bool isUsed = index < std::ssize(_data->rewards);
        row.SetActive(isUsed);
        if (!isUsed)
            continue;
        const InGameCurrencyReward& reward = _data->rewards[static_cast<std::size_t>(index)];
        row.Find("Icon")->GetComponent<Image>()->SetSprite(_invenHelper->GetCurrencyIcon(reward._type));
        row.GetComponentInChildren<Label>(true)->SetText(BigString::ToUIString(reward._value, 2, false));
    }
}

// Relies on BindCards having filled and hidden the slots. Slots from `totalCount` on stay hidden.
Task<> GeneralRewardPopupUIModal::ShowResults(int totalCount) {
    const CancellationToken reveal = _reveal.Restart();
    for (int slot = 0; slot < totalCount; ++slot) {
        _contentRoot->GetChild(slot).SetActive(true);
        co_await Delay(kRevealStepMs, reveal);
    }
}

// A card whose Amount() is 3 adds 6 with a bonus of 2.
void GeneralRewardPopupUIModal::Grant(int rewardBonus) {
    GrantCurrencies(_data->rewards, rewardBonus);
    // Not the count on show: whoever lists cards here has granted those already.
    for (const Ref<GeneralInventoryUIData>& card : _data->_data)
        _invenHelper->AddItemCard(card->_id, rewardBonus * card->Amount().Value(), card->_itemType);
}

} // namespace fh
