/*
 * Shows one item in a popup, on the page that suits its kind. StoreItemUI turns a button click
 * into OpenMenu, which packs id and type into the data that PopulateDataAsync unpacks. A dragon
 * also takes the shared 3D stage, which OnHide gives back. While a page is recorded in _shownPage,
 * ZORUpdate watches it and closes the popup when the page goes inactive.
 */
#include "game/screens/home/collections/StoreItemDetailUIModal.h"

#include "engine/ui/Button.h"
#include "framework/screens/UIModalManager.h"
#include "game/progression/InventoryHelper.h"
#include "game/screens/home/collections/Character3DShow.h"
#include "game/screens/home/collections/details/DragonDetailUI.h"

namespace fh {
namespace {

constexpr int kModelSettleMs = 120;
constexpr int kFullGrownStars = 5;

const RegisterType<StoreItemDetailUIModal, UIModal> kStoreItemDetailUIModal("StoreItemDetailUIModal");
const RegisterType<StoreItemUI, Component> kStoreItemUI("StoreItemUI");
const RegisterType<ShopIAPUIModal, UIModal> kShopIAPUIModal("ShopIAPUIModal");

} // namespace

void StoreItemDetailUIModal::Describe(Type<StoreItemDetailUIModal>& type) {
    type.Inject("_charShow", &StoreItemDetailUIModal::_charShow);
    type.Inject("_invenHelper", &StoreItemDetailUIModal::_invenHelper);
    type.Field("_dragonDetail", &StoreItemDetailUIModal::_dragonDetail);
    type.Field("_itemDetail", &StoreItemDetailUIModal::_itemDetail);
    type.Field("_skillDetail", &StoreItemDetailUIModal::_skillDetail);
    type.Field("_runeDetail", &StoreItemDetailUIModal::_runeDetail);
}

Task<> StoreItemDetailUIModal::OpenMenu(std::string itemID, GameItemType type) {
    const auto data = std::make_shared<StoreItemUIData>();
    data->_itemID = std::move(itemID);
    data->_itemType = type;
    co_await UIModalManager::OpenPopup<StoreItemDetailUIModal>(data);
}

// Data of another type ends the work before any page is touched. A kind without a page, such as
// Troop, ends it after the pages have been hidden.
Task<> StoreItemDetailUIModal::PopulateDataAsync(ScreenData data) {
    using enum GameItemType;
    _itemData = std::dynamic_pointer_cast<StoreItemUIData>(data);
    if (!_itemData)
        co_return;
    const GameItemType type = _itemData->_itemType;
    if (type == Dragon)
        co_await ShowFullGrownDragon(_itemData->_itemID);
    for (const GameItemType each : {Skill, Dragon, HeroItem, Rune})
        PageOf(each)->SetActive(false);

    const Ref<IInventoryUIData> item = co_await _invenHelper->GetInventoryData(_itemData->_itemID, type);
    const Ref<TroopDetail> page = PageOf(type);
    if (!page)
        co_return;
    page->BindData(item);
    page->SetActive(true);
    // Recorded once the page is active, since ZORUpdate reads a recorded but inactive page as the
    // signal to close.
    _shownPage = page;
    if (type == Dragon)
        _dragonDetail->ForceShowDragon();
}

// The load must finish first: it sets the model that SetDragonStar works on and binds it to the
// player's own star count. The later call then hands over a constant 5 in its place.
Task<> StoreItemDetailUIModal::ShowFullGrownDragon(std::string id) {
    co_await _charShow->OnReceiveData(Character3DShow::kDragon, std::move(id));
    co_await Delay(kModelSettleMs);
    _charShow->SetDragonStar(Cell<int>(kFullGrownStars));
}

Task<> StoreItemDetailUIModal::OnHide() {
    // Forgotten first, so that a page going inactive with the popup does not make ZORUpdate ask
    // for another close.
    _shownPage = nullptr;
    if (_itemData && _itemData->_itemType == GameItemType::Dragon)
        _charShow->OnReceiveData(Character3DShow::kOff, _itemData->_itemID);
    return UIModal::OnHide();
}

void StoreItemDetailUIModal::ZORUpdate() {
    if (_shownPage && !_shownPage->IsActiveSelf()) {
        // Cleared before closing, so the next update does not close again.
        _shownPage = nullptr;
        UIModalManager::Close(this);
    }
}

Ref<TroopDetail> StoreItemDetailUIModal::PageOf(GameItemType type) const {
    switch (type) {
    case GameItemType::Skill:
        return _skillDetail;
    case GameItemType::Dragon:
        return _dragonDetail;
    case GameItemType::HeroItem:
        return _itemDetail;
    case GameItemType::Rune:
        return _runeDetail;
    default:
        return nullptr;
    }
}

void StoreItemUI::Describe(Type<StoreItemUI>& type) {
    type.Field("_id", &StoreItemUI::_id);
    type.Field("_type", &StoreItemUI::_type);
}

void StoreItemUI::SetData(std::string itemID, GameItemType type) {
    _id = std::move(itemID);
    _type = type;
}

// The id and type are read at the click, so SetData may come before or after Start, and may be
// called again for another item. The object must carry a Button.
void StoreItemUI::Start() {
    GetComponent<Button>()->onClick.Add(this, [this] {
        if (!_id.empty())
            StoreItemDetailUIModal::OpenMenu(_id, _type);
    });
}

} // namespace fh
