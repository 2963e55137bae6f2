/*
 * Fills the card of one store package and runs its purchase. BindData stores the package, waits
 * until the card is ready, then gives one slot to each currency and after them to each item. While
 * filling the slots it also collects the icons and amounts in `_rewardData`, which Buy hands to
 * the reward popup after a successful purchase. A subscription to the purchase history hides the
 * card once its lifetime limit is reached.
 */
#include "game/screens/features/store/BaseStorePackageUI.h"

#include "engine/assets/Localization.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/core/BigString.h"
#include "game/features/store/StoreManager.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/InventoryHelper.h"
#include "game/screens/home/collections/StoreItemDetailUIModal.h"

namespace fh {
namespace {

const RegisterType<BaseStorePackageUI, ZORBehaviour> kBaseStorePackageUI("BaseStorePackageUI");

// These three kinds are described in words, as an amount would tell the player little; any other
// currency shows its amount.
std::string TextOf(const CurrencyReward& reward) {
    switch (reward._type) {
    case CurrencyType::No_ads:
        return Localization::Translate("StorePackage/No_ads_Desc");
    case CurrencyType::No_ads_7day:
        return Localization::Translate("StorePackage/No_ads_7Day_Desc");
    case CurrencyType::Auto_Boost:
        return Localization::Translate("StorePackage/Auto_boost_Desc");
    default:
        return BigString::ToUIString(reward._value);
    }
}

} // namespace

void IapRewardItemUI::Describe(Type<IapRewardItemUI>& type) {
    type.Field("_value", &IapRewardItemUI::_value);
    type.Field("_icon", &IapRewardItemUI::_icon);
    type.Field("_vfx", &IapRewardItemUI::_vfx);
    type.Field("_root", &IapRewardItemUI::_root);
}

void BaseStorePackageUI::Describe(Type<BaseStorePackageUI>& type) {
    type.Inject("_invenHelper", &BaseStorePackageUI::_invenHelper);
    type.Inject("_storeMng", &BaseStorePackageUI::_storeMng);
    type.Inject("_userData", &BaseStorePackageUI::_userData);
    type.Field("_title", &BaseStorePackageUI::_title);
    type.Field("_CostTxt", &BaseStorePackageUI::_CostTxt);
    type.Field("_buyBtn", &BaseStorePackageUI::_buyBtn);
    type.Field("_mainIcon", &BaseStorePackageUI::_mainIcon);
    type.Field("ItemUIs", &BaseStorePackageUI::ItemUIs);
    type.Field("_rarityIcon", &BaseStorePackageUI::_rarityIcon);
}

void BaseStorePackageUI::OnDependenciesReady() {
    Ready = true;
    // Buy is virtual, so a derived card's own version runs from this button.
    _buyBtn->onClick.Add(this, [this] { Buy(); });
}

Task<> BaseStorePackageUI::BindData(IapPackageData data) {
    _data = data;
    co_await WaitUntil([this] { return Ready; });
    // Needs both `_data` and the injected `_userData`, so it comes after the assignment and the
    // wait.
    TrySubcibeHistory();
    _title->SetText(Localization::Translate(data._title));
    if (data._uiSetup._mainIcon && _mainIcon)
        _mainIcon->SetSprite(data._uiSetup._mainIcon);
    // A package paid by advertisements leaves the cost label untouched.
    if (data._costType != PackageCostType::Ads)
        _CostTxt->SetText(data._costType == PackageCostType::Free ? "Free" : Text::FromFloat(data._cost));

    // Slots are hidden first, so those the package does not use stay off.
    for (const IapRewardItemUI& slot : ItemUIs)
        slot._root->SetActive(false);
    // Both loops share this index. With two currencies, three items and four slots, the currencies
    // take slots 0 and 1, the first two items take 2 and 3, and the last item only logs an error.
    std::size_t next = 0;
    for (const CurrencyReward& reward : data._reward._currencies) {
        if (const IapRewardItemUI* slot = TakeSlot(next))
            ShowCurrency(*slot, reward);
    }
    for (const InvenItemReward& reward : data._reward._Items) {
        // Awaiting each item before the next keeps the collected rewards in the order of the
        // slots.
        if (const IapRewardItemUI* slot = TakeSlot(next))
            co_await ShowItem(*slot, reward);
    }
}

// The pointer doubles as a mark that the card has subscribed, so binding again adds no second
// handler. `_data` must be set before the call.
void BaseStorePackageUI::TrySubcibeHistory() {
    if (_purchaseHistory)
        return;
    _purchaseHistory = &_userData->MasterData().PurchaseData.GetPurchaseHistoryById(_data->ID);
    _purchaseHistory->_totalPurchased.Subscribe(this, [this](int purchases) {
        // With a lifetime limit of 1, the first purchase hides the card. Other limit types never
        // hide it here.
        if (_data->_buyLimitType == BuyLimitType::LifeTime && purchases >= _data->_buyLimit)
            SetActive(false);
    });
}

Task<> BaseStorePackageUI::Buy() {
    if (!_data)
        co_return;
    const std::optional<BuyResult> result = co_await _storeMng->BuyPackageAsync(_data->ID);
    // An empty result compares unequal to Success, so it opens nothing.
    if (result == BuyResult::Success)
        IapRewarUIModal::OpenMenu(_rewardData);
}

// `next` moves on only when a slot is handed out. The pointer refers into `ItemUIs` and holds only
// while that list is unchanged.
const IapRewardItemUI* BaseStorePackageUI::TakeSlot(std::size_t& next) const {
    if (next < ItemUIs.size())
        return &ItemUIs[next++];
    Log::Error("!!! Not enouht UI");
    return nullptr;
}

void BaseStorePackageUI::ShowCurrency(const IapRewardItemUI& slot, const CurrencyReward& reward) {
    const Ref<Sprite> icon = _invenHelper->GetCurrencyIcon(reward._type);
    slot._value->SetText(TextOf(reward));
    slot._vfx->SetActive(false);
    slot._icon->SetSprite(icon);
    slot._root->SetActive(true);
    // The null frame makes the reward popup use its plain one.
    _rewardData->_rewards.push_back({icon, nullptr, static_cast<double>(reward._value)});
}

// Slot and reward are taken by value, so the coroutine has its own copies after it resumes.
Task<> BaseStorePackageUI::ShowItem(IapRewardItemUI slot, InvenItemReward reward) {
    slot._value->SetText(BigString::ToUIString(reward._amount));
    if (slot._icon) {
        const Ref<IInventoryUIData> item = co_await _invenHelper->GetInventoryData(reward._itemId, reward._type);
        // The rarity's number is the index, so `_rarityIcon` must follow the order of the rarities
        // and cover each of them.
        const Ref<Sprite> frame = _rarityIcon.at(static_cast<std::size_t>(item->Rarity()));
        slot._icon->SetSprite(item->Icon());
        if (const Ref<Image> behind = slot._icon->GetTransform().GetParent()->GetComponent<Image>())
            behind->SetSprite(frame);
        _rewardData->_rewards.push_back({item->Icon(), frame, reward._amount});
    }
    slot._vfx->SetActive(true);
    // Switched on only after the icon has been loaded, so an old picture does not show meanwhile.
    slot._root->SetActive(true);
    if (const Ref<StoreItemUI> opener = slot._root->GetComponent<StoreItemUI>())
        opener->SetData(reward._itemId, reward._type);
}

} // namespace fh
