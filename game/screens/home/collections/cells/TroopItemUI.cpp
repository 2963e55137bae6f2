/*
 * Adds selection and status marks to the inventory card, in three layers that build on one
 * another. A cell's toggle joins the group of its parent and reports the bound record to
 * subscribers through SelectedAction. TroopItemUI marks locked and upgradeable items, HeroItemUI
 * the equipped one, and DragonGInvenItemBase adds rarity colour and stars. Their BindData
 * overrides call the base first, since the root of the chain clears the subscriptions and a Follow
 * made earlier would be lost.
 */
#include "game/screens/home/collections/cells/TroopItemUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/screens/home/collections/stars/StarUIHelper.h"

namespace fh {
namespace {

const RegisterType<TroopItemUI, GeneralInventory> kTroopItemUI("TroopItemUI");
const RegisterType<HeroItemUI, TroopItemUI> kHeroItemUI("HeroItemUI");
const RegisterType<DragonGInvenItemBase, HeroItemUI> kDragonGInvenItemBase("DragonGInvenItemBase");

} // namespace

void TroopItemUI::Describe(Type<TroopItemUI>& type) {
    type.Field("_lockIcon", &TroopItemUI::_lockIcon);
    type.Field("_upgradeableIcon", &TroopItemUI::_upgradeableIcon);
}

// The group is optional, but the cell must already have a parent and carry a Toggle.
void TroopItemUI::Start() {
    _toggle = GetComponent<Toggle>();
    if (const Ref<ToggleGroup> group = GetTransform().GetParent()->GetComponent<ToggleGroup>())
        _toggle->SetGroup(group);
    _toggle->onValueChanged.Add(this, [this](bool) { SelectedAction.Invoke(_uiData); });
}

void TroopItemUI::BindData(Ref<IInventoryUIData> data) {
    GeneralInventory::BindData(data);
    // Coins raise a troop's level without touching its cards, so the marks follow the level too.
    for (const Cell<int>* cell : {&data->Level(), &data->LevelProgress(), &data->LevelUpRequirement()})
        Follow(cell->Subscribe(this, [this](int) { ShowMarks(); }));
}

void TroopItemUI::Subcribe(Owner owner, SelectedSignal::Callback callback) {
    SelectedAction.Add(owner, std::move(callback));
}

// Before Start has found the toggle this does nothing, and the request is not remembered.
void TroopItemUI::Select(bool selected) {
    if (_toggle)
        _toggle->SetIsOn(selected);
}

// Level 0 with no cards is locked; one card or level 1 is enough to unlock. With 10 cards needed,
// the upgrade mark appears at 10, not at 9.
void TroopItemUI::ShowMarks() const {
    const int cards = _uiData->LevelProgress().Value();
    _lockIcon->SetActive(cards <= 0 && _uiData->Level().Value() < 1);
    _upgradeableIcon->SetActive(cards >= _uiData->LevelUpRequirement().Value());
}

void HeroItemUI::Describe(Type<HeroItemUI>& type) {
    type.Field("_isEquiped", &HeroItemUI::_isEquiped);
}

void HeroItemUI::BindData(Ref<IInventoryUIData> data) {
    TroopItemUI::BindData(data);
    if (!_isEquiped)
        return;
    if (const Ref<GeneralEquipableUIData> equipable = data.As<GeneralEquipableUIData>())
        Follow(equipable->IsEquiped.Subscribe(this, [this](bool equipped) { _isEquiped->SetActive(equipped); }));
    else
        _isEquiped->SetActive(false);
}

void DragonGInvenItemBase::Describe(Type<DragonGInvenItemBase>& type) {
    type.Field("_rarityColorList", &DragonGInvenItemBase::_rarityColorList);
    type.Field("_rarityColored", &DragonGInvenItemBase::_rarityColored);
    type.Field("_star", &DragonGInvenItemBase::_star);
}

void DragonGInvenItemBase::BindData(Ref<IInventoryUIData> data) {
    HeroItemUI::BindData(data);
    // The rarity's number is the index, so the list needs an entry for every rarity that can be
    // bound; at throws for one beyond its end.
    _rarityColored->SetColor(_rarityColorList.at(static_cast<std::size_t>(data->Rarity())));
    // For other kinds the star widget is left as it stands.
    if (data->ItemType() == GameItemType::Dragon || data->ItemType() == GameItemType::HeroItem)
        Follow(data->Star().Subscribe(this, [this](int star) { _star->SetStar(star); }));
}

} // namespace fh
