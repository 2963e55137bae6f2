/*
 * Binds one item to a page and keeps its level, cards and enhance button current. BindData waits
 * for the dependencies, then subscribes to level, cards and required cards; the first two go
 * through virtual methods that derived pages extend, and both card values end in ShowCards. The
 * button calls EnhanceLevel, which hands the item to the inventory helper if its cards suffice.
 */
#include "game/screens/home/collections/details/InvenrotyItemDetailBase.h"

#include "engine/assets/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/progression/InventoryHelper.h"
#include "game/screens/home/collections/cells/GeneralInventory.h"
#include "game/screens/widgets/KelvButtonBase.h"

namespace fh {
namespace {

const RegisterType<InvenrotyItemDetailBase, ZORBehaviour> kInvenrotyItemDetailBase("InvenrotyItemDetailBase");

} // namespace

void InvenrotyItemDetailBase::Describe(Type<InvenrotyItemDetailBase>& type) {
    type.Inject("_invenHelper", &InvenrotyItemDetailBase::_invenHelper);
    type.Field("_icon", &InvenrotyItemDetailBase::_icon);
    type.Field("_name", &InvenrotyItemDetailBase::_name);
    type.Field("_levelTxt", &InvenrotyItemDetailBase::_levelTxt);
    type.Field("_levelProgressTxt", &InvenrotyItemDetailBase::_levelProgressTxt);
    type.Field("_lvlSlider", &InvenrotyItemDetailBase::_lvlSlider);
    type.Field("_enhanceLvlBtn", &InvenrotyItemDetailBase::_enhanceLvlBtn);
    type.Field("_lockIcon", &InvenrotyItemDetailBase::_lockIcon);
}

void InvenrotyItemDetailBase::OnDependenciesReady() {
    _enhanceLvlBtn->onClick.Add(this, [this] { EnhanceLevel(); });
    _ready = true;
}

Task<> InvenrotyItemDetailBase::BindData(Ref<IInventoryUIData> data) {
    co_await WaitUntil([this] { return _ready; });
    // Set before subscribing, because the callbacks read _data. The subscriptions assigned below
    // replace those of the previous item, so one item at a time drives the page.
    _data = data;
    if (_icon)
        _icon->SetSprite(data->Icon());
    _name->SetText(Localization::Translate(data->Name()));
    LevelDispos = data->Level().Subscribe(this, [this](int level) { OnLevelChanged(level); });
    CardDispos = data->LevelProgress().Subscribe(this, [this](int cards) { OnProgressChanged(cards); });
    CardRequireDispos = data->LevelUpRequirement().Subscribe(this, [this](int) { ShowCards(); });
}

void InvenrotyItemDetailBase::OnLevelChanged(int lvl) {
    if (_levelTxt)
        _levelTxt->SetText(fmt::format("Lv.{}", lvl));
    // Level 0 means the item is not owned.
    if (_lockIcon)
        _lockIcon->SetActive(lvl <= 0);
}

// The value is ignored, since ShowCards reads both the cards and the requirement from the item.
void InvenrotyItemDetailBase::OnProgressChanged(int /*value*/) {
    ShowCards();
}

void InvenrotyItemDetailBase::EnhanceLevel() {
    if (_data && HasCardsForLevel())
        _invenHelper->EnhanceLevel(_data);
}

// With 10 cards required, 10 are enough and 9 are not.
bool InvenrotyItemDetailBase::HasCardsForLevel() const {
    return _data->LevelProgress().Value() >= _data->LevelUpRequirement().Value();
}

void InvenrotyItemDetailBase::ShowCards() const {
    ShowCardProgress(*_data, _levelProgressTxt, _lvlSlider);
    _enhanceLvlBtn->SetInteractable(HasCardsForLevel());
    // The styled look is optional; a button without it just gets its interactable state.
    if (const Ref<KelvButtonBase> look = _enhanceLvlBtn->GetComponent<KelvButtonBase>())
        look->SetActive(HasCardsForLevel());
}

} // namespace fh
