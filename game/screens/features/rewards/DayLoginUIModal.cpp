/*
 * Fills the tiles of the login track and pays out a day when its tile is clicked. The popup hands
 * each entry of the track to the tile at the same index, and from there the tile works on its own.
 * The saved reward data, asked with the server time, decides a tile's state. The tile remembers
 * the last state it showed, so that it can notice a claim and lower the login badge.
 */
#include "game/screens/features/rewards/DayLoginUIModal.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/BigString.h"
#include "framework/screens/UIModalManager.h"
#include "game/features/rewards/OfflineReward.h"
#include "game/persistence/PlayerProfile.h"
#include "game/persistence/ServerTimeUpdated.h"
#include "game/progression/FeatureNotiService.h"
#include "game/progression/InventoryHelper.h"
#include "game/services/ZORTrackingMng.h"

namespace fh {
namespace {

// Nothing in this file reads these constants; they are here for what constructing them does.
const RegisterType<DailyRewardItem, ZORBehaviour> kDailyRewardItem("DailyRewardItem");
const RegisterType<DayLoginUIModal, UIModal> kDayLoginUIModal("DayLoginUIModal");

} // namespace

void DailyRewardItem::Describe(Type<DailyRewardItem>& type) {
    type.Inject("_userData", &DailyRewardItem::_userData);
    type.Inject("_serverTime", &DailyRewardItem::_serverTime);
    type.Inject("_inven", &DailyRewardItem::_inven);
    type.Inject("_featureNotiService", &DailyRewardItem::_featureNotiService);
    type.Inject("_tracking", &DailyRewardItem::_tracking);
    type.Field("_focus", &DailyRewardItem::_focus);
    type.Field("_claimed", &DailyRewardItem::_claimed);
    type.Field("_nextDay", &DailyRewardItem::_nextDay);
    type.Field("_rewardIcon", &DailyRewardItem::_rewardIcon);
    type.Field("_rewardValue", &DailyRewardItem::_rewardValue);
    type.Field("_dayTxt", &DailyRewardItem::_dayTxt);
    type.Field("_rarityIcon", &DailyRewardItem::_rarityIcon);
}

void DailyRewardItem::OnDependenciesReady() {
    GetComponent<Button>()->onClick.Add(this, [this] { OnClick(); });
}

// The reward is taken by value because the coroutine can suspend before storing it, and a caller's
// object might be gone by then. `_day` must be set before SavedState(), which asks the save about
// that day.
Task<> DailyRewardItem::BindData(int day, DailyReward reward) {
    co_await WaitUntil([this] { return DependenciesReadied(); });
    _day = day;
    _reward = std::move(reward);
    StateChanged(SavedState());

    const bool isItem = _reward._Type == DailyRewardType::Item;
    _rarityIcon->SetActive(isItem);
    if (isItem)
        ShowRewardItem(_reward._fixedItemType, _reward.ItemID, _reward._numOfItem);
    else
        ShowRewardCurrency(_reward._currency.at(0));
    _dayTxt->SetText(fmt::format("Day {}", day));
}

void DailyRewardItem::ShowRewardCurrency(const CurrencyReward& reward) {
    _rewardValue->SetText("x" + BigString::ToUIString(AmountOf(reward), 2, false));
    _rewardIcon->SetSprite(_inven->GetCurrencyIcon(reward._type));
}

// The amount shows at once; the icon and the rarity frame follow when the inventory data arrives.
Task<> DailyRewardItem::ShowRewardItem(GameItemType type, std::string id, int number) {
    _rewardValue->SetText(fmt::format("x{}", number));
    const Ref<IInventoryUIData> item = co_await _inven->GetInventoryData(id, type, number);
    _rewardIcon->SetSprite(item->Icon());
    _rarityIcon->SetSprite(_inven->GetRarityIcon(item->Rarity()));
}

RewardState DailyRewardItem::SavedState() const {
    return _userData->MasterData()._rewardData.GetDayRewardStatus(_day, _serverTime->GetCurrentServerTime());
}

// The new state is compared with the old one before it is stored, so only the step from Claimable
// to Claimed takes one off the badge. A badge of 2 becomes 1, and 0 stays 0.
void DailyRewardItem::StateChanged(RewardState state) {
    if (state == RewardState::Claimed && _state == RewardState::Claimable) {
        // A day that became claimable after the start was never counted.
        const Cell<int> badge = _featureNotiService->GetSubcriber(FeatureType::DailyLogin);
        badge.Set(std::max(badge.Value() - 1, 0));
    }
    _state = state;
    _focus->SetActive(state == RewardState::Claimable);
    _claimed->SetActive(state == RewardState::Claimed);
    _nextDay->SetActive(state == RewardState::NextDay);
}

void DailyRewardItem::OnClick() {
    // Days count from 1, so zero means that BindData has not stored a day yet.
    if (_day == 0)
        return;
    // The save decides, not what is on show: another copy of the popup may have claimed the day.
    StateChanged(SavedState());
    if (_state != RewardState::Claimable)
        return;
    MasterData& save = _userData->MasterData();
    // The claim is recorded before the reward is added, and nothing suspends between the check
    // above and this call.
    save._rewardData.ClaimDayReward(_serverTime->GetCurrentServerTime());
    StateChanged(RewardState::Claimed);
    if (_reward._Type == DailyRewardType::Item)
        _inven->AddItemCard(_reward.ItemID, _reward._numOfItem, _reward._fixedItemType);
    else
        save._currencyData.AddCurrency(_reward._currency.at(0)._type, AmountOf(_reward._currency.at(0)));
    _tracking->SendEvent(fmt::format("LoginClaim_{}", _day));
}

void DayLoginUIModal::Describe(Type<DayLoginUIModal>& type) {
    type.Inject("_rewardMng", &DayLoginUIModal::_rewardMng);
    type.Field("_dayRewardItem", &DayLoginUIModal::_dayRewardItem);
}

void DayLoginUIModal::OpenMenu() {
    UIModalManager::OpenPopup<DayLoginUIModal>();
}

// Index 0 of the track becomes day 1. `_dayRewardItem` needs at least as many entries as the
// track, since at() throws past its end. The binds are not awaited, as each tile waits for its own
// dependencies.
void DayLoginUIModal::OnDependenciesReady() {
    UIModal::OnDependenciesReady();
    const std::vector<DailyReward>& track = _rewardMng->DailyReward();
    for (std::size_t i = 0; i < track.size(); ++i)
        _dayRewardItem.at(i)->BindData(static_cast<int>(i) + 1, track[i]);
}

// The data is ignored, because the tiles get their content in OnDependenciesReady.
Task<> DayLoginUIModal::PopulateDataAsync(ScreenData /*data*/) {
    co_await WaitUntil([this] { return DependenciesReadied(); });
}

} // namespace fh
