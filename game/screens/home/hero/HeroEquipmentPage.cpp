/*
 * Fills two list pages, one for equipment and one for runes: the slots are bound first, then the
 * items are listed by rarity, then the view is built. Both pages hide the detail panel when they
 * are enabled, and set InitDone after loading.
 */
#include "game/screens/home/hero/HeroEquipmentPage.h"

#include "engine/ui/Button.h"
#include "game/data/TroopDataMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/screens/home/collections/details/TroopDetail.h"
#include "game/screens/home/slots/HeroItemSlotUI.h"

namespace fh {
namespace {

const RegisterType<HeroEquipmentPage, ArmyHeroMenu> kHeroEquipmentPage("HeroEquipmentPage");
const RegisterType<HeroRuneMenu, ArmyHeroMenu> kHeroRuneMenu("HeroRuneMenu");

} // namespace

void HeroEquipmentPage::Describe(Type<HeroEquipmentPage>& type) {
    type.Field("_equipmentSlots", &HeroEquipmentPage::_equipmentSlots);
    type.Field("_AutoEqip", &HeroEquipmentPage::_AutoEqip);
}

void HeroEquipmentPage::ZOROnEnable() {
    _troopDetail->SetActive(false);
}

Task<> HeroEquipmentPage::InitData() {
    try {
        co_await LoadItems();
    } catch (const std::exception& error) {
        Log::Error("HeroEquipmentPage: {}", error.what());
    }
    // Reached after a failed load too, so the flag is set and the button gets its handler even
    // when the list could not be built.
    InitDone = true;
    _AutoEqip->onClick.Add(this, [this] { _invenHelper->AutoEquip(); });
}

Task<> HeroEquipmentPage::LoadItems() {
    int index = 0;
    for (const Ref<HeroItemSlotUI>& slot : _equipmentSlots) {
        // The position in the list is also the slot number in the profile, so reordering the field
        // would show items in the wrong slots.
        slot->Bind(_usrData->MasterData()._heroData.GetHeroEquipmentSlot(index), GameItemType::HeroItem, index);
        ++index;
    }
    co_await ListByRarity(_troopDataMng->_heroItemData, GameItemType::HeroItem);
    co_await BuildUI();
}

void HeroRuneMenu::ZOROnEnable() {
    _troopDetail->SetActive(false);
}

Task<> HeroRuneMenu::InitData() {
    BindSlots(GameItemType::Rune);
    co_await ListByRarity(_troopDataMng->_runeItemData, GameItemType::Rune);
    co_await BuildUI();
    InitDone = true;
}

} // namespace fh
