/*
 * Shows the coins, cash and other currencies earned while away, and grants them on a claim.
 * PopulateDataAsync stores the earnings, makes the offer and fills the labels, while each further
 * currency goes to a small widget that fills itself. Grant later pays from the stored earnings, so
 * the shortened texts on show do not affect the amounts.
 */
#include "game/screens/features/rewards/OfflineRewardPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/core/BigString.h"
#include "framework/screens/UIModalManager.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/InventoryHelper.h"

namespace fh {
namespace {

const RegisterType<CurrencyRewardUI, ZORBehaviour> kCurrencyRewardUI("CurrencyRewardUI");
const RegisterType<OfflineRewardPopup, ClaimPopup> kOfflineRewardPopup("OfflineRewardPopup");

} // namespace

void CurrencyRewardUI::Describe(Type<CurrencyRewardUI>& type) {
    type.Field("_icon", &CurrencyRewardUI::_icon);
    type.Field("_value", &CurrencyRewardUI::_value);
    type.Inject("_invenHelper", &CurrencyRewardUI::_invenHelper);
}

// The widget waits for its own dependencies, which need not be ready when those of the popup are.
Task<> CurrencyRewardUI::BindData(CurrencyType type, BigDouble value) {
    co_await WaitUntil([this] { return DependenciesReadied(); });
    _value->SetText(BigString::ToUIString(value, 2, false));
    _icon->SetSprite(_invenHelper->GetCurrencyIcon(type));
}

void OfflineRewardPopup::Describe(Type<OfflineRewardPopup>& type) {
    type.Field("_coinValue", &OfflineRewardPopup::_coinValue);
    type.Field("_cashValue", &OfflineRewardPopup::_cashValue);
    type.Field("_currentTxt", &OfflineRewardPopup::_currentTxt);
    type.Field("_claimBtn", &OfflineRewardPopup::_claimBtn);
    type.Field("_otherRewards", &OfflineRewardPopup::_otherRewards);
}

void OfflineRewardPopup::OpenMenu(std::shared_ptr<OfflineRewardUIData> data) {
    UIModalManager::OpenPopup<OfflineRewardPopup>(std::move(data));
}

void OfflineRewardPopup::OnDependenciesReady() {
    ClaimPopup::OnDependenciesReady();
    // The button is optional. It claims with a bonus of 1.
    if (_claimBtn)
        _claimBtn->onClick.Add(this, [this] { Claim(1); });
}

Task<> OfflineRewardPopup::PopulateDataAsync(ScreenData data) {
    co_await WaitUntil([this] { return DependenciesReadied(); });
    const auto earnings = std::dynamic_pointer_cast<OfflineRewardUIData>(data);
    // Data that is missing or of another type leaves the popup without an offer.
    if (!earnings)
        co_return;
    _data = earnings;
    Offer();
    // `current` is in minutes: 135 gives "2h 15m". Minutes are not padded, so 125 gives "2h 5m".
    _currentTxt->SetText(fmt::format("{}h {}m", _data->current / 60, _data->current % 60));
    _coinValue->SetText(BigString::ToUIString(_data->_coin, 2, false));
    _cashValue->SetText(BigString::ToUIString(_data->_cash, 2, false));
    // There must be a widget for each reward, as at() throws past the end of the list.
    for (std::size_t i = 0; i < _data->rewards.size(); ++i)
        _otherRewards.at(i)->BindData(_data->rewards[i]._type, _data->rewards[i]._value);
}

// Coin and cash have their own fields outside `rewards`, so they need a second call with the same
// bonus. The hold is released last, after both grants have been made.
void OfflineRewardPopup::Grant(int rewardBonus) {
    GrantCurrencies(_data->rewards, rewardBonus);
    GrantCurrencies({{CurrencyType::Coin, _data->_coin}, {CurrencyType::Cash, _data->_cash}}, rewardBonus);
    _userData->HoldQuitSave(false);
}

} // namespace fh
