/*
 * Draws an equipment slot whose look follows the item id: an id brings icon, rarity background,
 * tint and a live level, and no id brings the grey, empty look. OnIDChanged gathers these and
 * ShowFilled switches the images, while a state change reaches the same icons through ShowState.
 */
#include "game/screens/home/slots/HeroItemSlotUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/progression/InventoryHelper.h"

namespace fh {
namespace {

const RegisterType<HeroItemSlotUI, GeneralSlotUI> kHeroItemSlotUI("HeroItemSlotUI");

} // namespace

void HeroItemSlotUI::Describe(Type<HeroItemSlotUI>& type) {
    type.Field("_rarityBG", &HeroItemSlotUI::_rarityBG);
    type.Field("_level", &HeroItemSlotUI::_level);
    type.Field("_allColorImages", &HeroItemSlotUI::_allColorImages);
    type.Field("_colorByRarity", &HeroItemSlotUI::_colorByRarity);
}

Task<> HeroItemSlotUI::OnIDChanged(std::string id) {
    // Dropped before the wait, or the old item's level could still write to the label while the
    // new item loads.
    _levelDispos.Dispose();
    if (id.empty()) {
        ShowFilled(false, kMidGrey);
        co_return;
    }
    const Ref<IInventoryUIData> item = co_await _invenHelper->GetInventoryData(id, _type);
    if (!StillHolds(id))
        co_return;
    _icon->SetSprite(item->Icon());
    if (_rarityBG)
        _rarityBG->SetSprite(item->RarityIcon());
    // at() throws on a rarity without a colour. It runs even where _allColorImages is empty, so
    // such a slot needs its colours filled in too.
    ShowFilled(true, _colorByRarity.at(static_cast<std::size_t>(item->Rarity())));
    if (_level)
        _levelDispos =
            item->Level().Subscribe(this, [this](int level) { _level->SetText(fmt::format("Lv.{}", level)); });
}

void HeroItemSlotUI::ShowFilled(bool filled, Color tint) const {
    _icon->SetActive(filled);
    _availableIcon->SetActive(!filled);
    if (_rarityBG)
        _rarityBG->SetActive(filled);
    for (const Ref<Image>& image : _allColorImages)
        image->SetColor(tint);
}

} // namespace fh
