/*
 * Switches the army screen between its three pages. Once started, the screen listens to its tabs;
 * a tab reports its id, and OnTabSeleted compares that with the ids set in the screen's fields to
 * pick the page. Opening and closing go through the modal manager.
 */
#include "game/screens/home/collections/ArmyUIModal.h"

#include "engine/ui/Button.h"
#include "framework/screens/UIModalManager.h"
#include "game/screens/home/Tabs.h"

namespace fh {
namespace {

const RegisterType<ArmyUIModal, UIModal> kArmyUIModal("ArmyUIModal");

} // namespace

void ArmyUIModal::Describe(Type<ArmyUIModal>& type) {
    type.Field("closeButton", &ArmyUIModal::closeButton);
    type.Field("_tabs", &ArmyUIModal::_tabs);
    type.Field("_troopTapID", &ArmyUIModal::_troopTapID);
    type.Field("_heroTapID", &ArmyUIModal::_heroTapID);
    type.Field("_formTapID", &ArmyUIModal::_formTapID);
    type.Field("_troopMenu", &ArmyUIModal::_troopMenu);
    type.Field("_heroMenu", &ArmyUIModal::_heroMenu);
    type.Field("_formMenu", &ArmyUIModal::_formMenu);
}

Task<> ArmyUIModal::OpenMenu() {
    co_await UIModalManager::OpenMenu<ArmyUIModal>();
}

Task<> ArmyUIModal::Close() {
    return UIModalManager::Close(this);
}

void ArmyUIModal::ZORAwake() {
    UIModal::ZORAwake();
    if (closeButton)
        closeButton->onClick.Add(this, [this] { Close(); });
}

void ArmyUIModal::ZORStart() {
    UIModal::ZORStart();
    for (const Ref<TabGeneralUI>& tab : _tabs)
        tab->Subcribe(this, [this](const std::string& id) { OnTabSeleted(id); });
}

// Hides the three pages before showing one, so at most one is visible, and choosing the current
// tab again switches its page off and on. An id that matches none of the fields leaves them
// hidden.
void ArmyUIModal::OnTabSeleted(const std::string& id) const {
    for (const Ref<GameObject>& page : {_troopMenu, _heroMenu, _formMenu})
        page->SetActive(false);
    if (id == _troopTapID)
        _troopMenu->SetActive(true);
    else if (id == _heroTapID)
        _heroMenu->SetActive(true);
    else if (id == _formTapID)
        _formMenu->SetActive(true);
}

} // namespace fh
