/*
 * Opens the hero screen on a requested tab, highlights a requested button, and turns the 3D
 * character on when the screen shows and off when it hides. The request arrives in
 * PopulateDataAsync, which starts the tab change without waiting for it.
 */
#include "game/screens/home/hero/HeroesUIModal.h"

#include "engine/ui/Toggle.h"
#include "game/screens/home/collections/Character3DShow.h"

namespace fh {
namespace {

constexpr int kTabDelayMs = 130;
constexpr int kFocusLevelUp = 1;
constexpr int kFocusStarUp = 2;

const RegisterType<HeroesUIModal, UIModal> kHeroesUIModal("HeroesUIModal");
const RegisterType<HeroEquipmentUIModal, UIModal> kHeroEquipmentUIModal("HeroEquipmentUIModal");

} // namespace

void HeroesUIModal::Describe(Type<HeroesUIModal>& type) {
    type.Inject("_charShow", &HeroesUIModal::_charShow);
    type.Field("_equip", &HeroesUIModal::_equip);
    type.Field("_defaultTab", &HeroesUIModal::_defaultTab);
    type.Field("_allTabs", &HeroesUIModal::_allTabs);
    type.Field("_forcusLvlUp", &HeroesUIModal::_forcusLvlUp);
    type.Field("_focusStarUp", &HeroesUIModal::_focusStarUp);
}

Task<> HeroesUIModal::PopulateDataAsync(ScreenData data) {
    const auto request = std::dynamic_pointer_cast<HeroUIData>(data);
    // The cast gives null both for missing data and for data of another type; tabs and highlights
    // then stay as they are.
    if (!request)
        return {};
    // The cast to an unsigned type makes a negative tab huge, so this one test rejects both -1 and
    // a number past the last tab.
    if (const auto tab = static_cast<std::size_t>(request->_forcusTab); tab < _allTabs.size())
        ChooseTab(_allTabs[tab]);
    if (request->focusBtn == kFocusLevelUp)
        _forcusLvlUp->SetActive(true);
    else if (request->focusBtn == kFocusStarUp)
        _focusStarUp->SetActive(true);
    return {};
}

// The tab is taken by value, so the coroutine holds its own reference throughout the delay.
Task<> HeroesUIModal::ChooseTab(Ref<Toggle> tab) {
    co_await Delay(kTabDelayMs);
    tab->SetIsOn(true);
}

Task<> HeroesUIModal::OnShow() {
    _charShow->OnReceiveData(Character3DShow::kHero);
    return UIModal::OnShow();
}

Task<> HeroesUIModal::OnHide() {
    _charShow->OnReceiveData(Character3DShow::kOff);
    return UIModal::OnHide();
}

} // namespace fh
