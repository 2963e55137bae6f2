/*
 * Adds a background, a name, stars, a level and a tint by rarity to the plain slot, and lets a
 * click put a waiting item into it. OnIDChanged first runs the base version for the icon, then
 * asks for the item again to feed ShowItem. Level and stars are subscriptions, so they can move
 * without the id changing.
 */
#include "game/screens/home/slots/HeroSlotUI.h"

#include "engine/assets/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/screens/home/collections/ArmyHeroMenu.h"
#include "game/screens/home/collections/stars/StarUIHelper.h"

namespace fh {

namespace {

const RegisterType<HeroSlotUI, GeneralSlotUI> kHeroSlotUI("HeroSlotUI");

} // namespace

void HeroSlotUI::Describe(Type<HeroSlotUI>& type) {
    type.Field("_available", &HeroSlotUI::_available);
    type.Field("_locked", &HeroSlotUI::_locked);
    type.Field("_bg", &HeroSlotUI::_bg);
    type.Field("_replaceArrow", &HeroSlotUI::_replaceArrow);
    type.Field("_name", &HeroSlotUI::_name);
    type.Field("_level", &HeroSlotUI::_level);
    type.Field("_allColorImages", &HeroSlotUI::_allColorImages);
    type.Field("_colorByRarity", &HeroSlotUI::_colorByRarity);
    type.Field("_star", &HeroSlotUI::_star);
}

void HeroSlotUI::OnClick() {
    // Copied, because ResetReplacingItem runs before RelaceItem needs it. The type check below
    // keeps a waiting rune out of a skill slot.
    const std::string waiting = _invenHelper->ReplacingItem();
    if (waiting.empty() || _invenHelper->ReplacingType() != _type || _slotData._state.Value() == SlotState::LOCKED)
        return;
    if (_parentMenu)
        _parentMenu->CancelReplacing();
    _invenHelper->ResetReplacingItem();
    _invenHelper->RelaceItem(_slotData._equipID.Value(), waiting, _type, _slotData);
}

void HeroSlotUI::ActiveReplace(bool active) {
    if (_replaceArrow && _slotData._state.Value() != SlotState::LOCKED)
        _replaceArrow->SetActive(active);
}

void HeroSlotUI::OnStatusChanged(SlotState s) {
    if (s == SlotState::UNLOCKABLE)
        return;
    // Where the sprite for this state is not authored, the background stays as it is.
    if (const Ref<Sprite> background = s == SlotState::LOCKED ? _locked : _available)
        _bg->SetSprite(background);
    ShowState(s);
}

Task<> HeroSlotUI::OnIDChanged(std::string id) {
    co_await GeneralSlotUI::OnIDChanged(id);
    // Each wait gives the slot time to change, so the id is checked after both; a late answer for
    // an old item then draws nothing.
    if (!StillHolds(id))
        co_return;
    if (_name)
        _name->SetActive(!id.empty());
    if (id.empty()) {
        Tint(kMidGrey);
        co_return;
    }
    const Ref<IInventoryUIData> item = co_await _invenHelper->GetInventoryData(id, _type);
    if (StillHolds(id))
        ShowItem(*item);
}

void HeroSlotUI::ShowItem(const IInventoryUIData& item) {
    if (_name)
        _name->SetText(Localization::Translate(item.Name()));
    // The colours are looked up only where there are images to tint, so a slot with none may leave
    // _colorByRarity empty. Otherwise at() throws on a rarity it lacks.
    if (!_allColorImages.empty())
        Tint(_colorByRarity.at(static_cast<std::size_t>(item.Rarity())));
    if (_star && !item.Star().IsNone())
        _starDispos = item.Star().Subscribe(this, [this](int star) { _star->SetStar(star); });
    if (_level)
        _levelDispos =
            item.Level().Subscribe(this, [this](int level) { _level->SetText(fmt::format("Lvl.{}", level)); });
}

void HeroSlotUI::Tint(Color color) const {
    for (const Ref<Image>& image : _allColorImages)
        image->SetColor(color);
}

} // namespace fh
