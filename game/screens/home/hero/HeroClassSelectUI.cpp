/*
 * Ties a toggle to the class selection in the player's profile, in both directions. A report from
 * the toggle writes this object's class to the stored cell, and a change of the cell turns the
 * matching toggle on after a short delay. Apart from that, the weapon slot of the class decides
 * whether the toggle can be pressed and whether its images are grey.
 */
#include "game/screens/home/hero/HeroClassSelectUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/persistence/PlayerProfile.h"

#include <array>

namespace fh {
namespace {

constexpr int kToggleDelayMs = 100;
// Indexed by the value of the class, so the order has to follow HeroClassType; `at` throws for a
// class past the end.
constexpr std::array kWeaponOfClass = {HeroItemType::WEAPON_Sword, HeroItemType::WEAPON_Bow, HeroItemType::WEAPON_Swand,
                                       HeroItemType::WEAPON_TH_Sword};

const RegisterType<HeroClassSelectUI, ZORBehaviour> kHeroClassSelectUI("HeroClassSelectUI");

} // namespace

void HeroClassSelectUI::Describe(Type<HeroClassSelectUI>& type) {
    type.Inject("_userData", &HeroClassSelectUI::_userData);
    type.Field("_class", &HeroClassSelectUI::_class);
}

void HeroClassSelectUI::OnDependenciesReady() {
    _uiSelecter = GetComponent<Toggle>();
    _icon = GetTransform().Find("Icon")->GetComponent<Image>();
    _bg = GetTransform().Find("bg")->GetComponent<Image>();
    _itemSlot =
        _userData->MasterData()._heroData.GetHeroEquipmentSlot(kWeaponOfClass.at(static_cast<std::size_t>(_class)));
    _itemSlot._equipID.Subscribe(this, [this](const std::string& weapon) {
        _uiSelecter->SetInteractable(!weapon.empty());
        for (const Ref<Image>& image : {_icon, _bg})
            image->SetColor(weapon.empty() ? kMidGrey : Color{1, 1, 1, 1});
    });
    _uiSelecter->onValueChanged.Add(this, [this](bool isOn) { OnSelected(isOn); });
    Selected().Subscribe(this, [this](HeroClassType) { CheckUI(); });
}

void HeroClassSelectUI::OnSelected(bool /*isOn*/) {
    // A report for the class that is already selected does not set the cell again.
    if (Selected().Value() != _class)
        Selected().Set(_class);
}

Task<> HeroClassSelectUI::CheckUI() {
    co_await Delay(kToggleDelayMs);
    // Tested after the delay, so a toggle whose class has lost the selection meanwhile is not
    // turned on.
    if (Selected().Value() == _class)
        _uiSelecter->SetIsOn(true);
}

const Cell<HeroClassType>& HeroClassSelectUI::Selected() const {
    return _userData->MasterData()._heroData._classSelected;
}

} // namespace fh
