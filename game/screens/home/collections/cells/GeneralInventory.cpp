/*
 * Binds one inventory record to the widgets of a card and keeps them current. Name, description
 * and pictures are set once per binding, while level, amount and cards follow the record's cells
 * through subscriptions held in _bindings. Binding another record drops those subscriptions, so a
 * card can be reused. ShowCardProgress is a free function, so other views can draw the same
 * progress without being a card.
 */
#include "game/screens/home/collections/cells/GeneralInventory.h"

#include "engine/assets/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace fh {
namespace {

const RegisterType<GeneralInventory, Component> kGeneralInventory("GeneralInventory");

} // namespace

void GeneralInventory::Describe(Type<GeneralInventory>& type) {
    type.Field("_name", &GeneralInventory::_name);
    type.Field("_desc", &GeneralInventory::_desc);
    type.Field("_lvlTxt", &GeneralInventory::_lvlTxt);
    type.Field("_amountTxt", &GeneralInventory::_amountTxt);
    type.Field("_lvlProgressTxt", &GeneralInventory::_lvlProgressTxt);
    type.Field("_icon", &GeneralInventory::_icon);
    type.Field("_rarityIcon", &GeneralInventory::_rarityIcon);
    type.Field("_levelProgess", &GeneralInventory::_levelProgess);
    type.Field("_clickBtn", &GeneralInventory::_clickBtn);
}

void GeneralInventory::Start() {
    if (_clickBtn)
        _clickBtn->onClick.Add(this, [this] { OnClick(); });
}

// The old subscriptions go before _uiData changes, and _uiData is set before the new ones, because
// the callbacks read it. The record must not be null.
void GeneralInventory::BindData(Ref<IInventoryUIData> data) {
    _bindings.clear();
    _uiData = data;
    if (_name)
        _name->SetText(Localization::Translate(data->Name()));
    if (_desc)
        _desc->SetText(Localization::Translate(data->Description()));
    if (_lvlTxt)
        Follow(data->Level().Subscribe(this, [this](int level) { _lvlTxt->SetText(std::to_string(level)); }));
    if (_amountTxt)
        Follow(data->Amount().Subscribe(this, [this](int amount) { ShowAmount(amount); }));
    // ShowCards reads both cells itself, so a change of either redraws the complete pair. The
    // widgets need no check here, as ShowCardProgress makes it.
    Follow(data->LevelProgress().Subscribe(this, [this](int) { ShowCards(); }));
    Follow(data->LevelUpRequirement().SubscribeToChanges(this, [this](int) { ShowCards(); }));
    if (_icon)
        _icon->SetSprite(data->Icon());
    if (_rarityIcon)
        _rarityIcon->SetSprite(data->RarityIcon());
}

// A fixed amount of zero or more wins over the live one: fixed 0 with 7 owned shows 0, while fixed
// -1 shows 7.
void GeneralInventory::ShowAmount(int amount) const {
    const int fixedAmount = _uiData->FixedAmount();
    _amountTxt->SetText(std::to_string(fixedAmount >= 0 ? fixedAmount : amount));
}

void GeneralInventory::ShowCards() const {
    ShowCardProgress(*_uiData, _lvlProgressTxt, _levelProgess);
}

// With 3 cards of 10 the text is 3/10 and the bar stands at 3 of 10. With 12 cards the text reads
// 12/10, while the bar stops at its maximum.
void ShowCardProgress(const IInventoryUIData& item, Ref<Label> text, Ref<Slider> bar) {
    const int cards = item.LevelProgress().Value();
    const int needed = item.LevelUpRequirement().Value();
    if (text)
        text->SetText(fmt::format("{}/{}", cards, needed));
    if (!bar)
        return;
    // The range comes first, because the bar clamps its value to it.
    bar->SetMaxValue(static_cast<float>(needed));
    bar->SetValue(static_cast<float>(cards));
}

} // namespace fh
