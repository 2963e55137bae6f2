#include "game/screens/home/hud/LosePopupUIModal.h"

#include "engine/ui/Button.h"
#include "framework/screens/UIModalManager.h"
#include "game/screens/home/HomeManager.h"

namespace fh {

namespace {

const RegisterType<LosePopupUIModal, UIModal> kLosePopupUIModal("LosePopupUIModal");

} // namespace

void LosePopupUIModal::Describe(Type<LosePopupUIModal>& type) {
    type.Field("closeButton", &LosePopupUIModal::closeButton);
    type.Field("SummonBtn", &LosePopupUIModal::SummonBtn);
    type.Field("_powerBtn", &LosePopupUIModal::_powerBtn);
    type.Field("_boostBtn", &LosePopupUIModal::_boostBtn);
    type.Field("_dungegonBtn", &LosePopupUIModal::_dungegonBtn);
    type.Inject("_mainManager", &LosePopupUIModal::_mainManager);
}

void LosePopupUIModal::OnDependenciesReady() {
    UIModal::OnDependenciesReady();
    const auto bind = [this](Ref<Button> shortcut, std::function<void(HomeManager&)> open) {
        shortcut->onClick.Add(this, [this, open] { CloseAndOpen(open); });
    };
    bind(SummonBtn, [](HomeManager& home) { home.OpenSummonMenu(GameItemType::Troop); });
    bind(_powerBtn, &HomeManager::OpenPowerMenu);
    bind(_boostBtn, &HomeManager::OpenBoostMenu);
    bind(_dungegonBtn, &HomeManager::OpenDungeon);
}

void LosePopupUIModal::ZORStart() {
    UIModal::ZORStart();
    if (closeButton)
        closeButton->onClick.Add(this, [this] { UIModalManager::Close(this); });
}

Task<> LosePopupUIModal::CloseAndOpen(std::function<void(HomeManager&)> open) {
    co_await UIModalManager::Close(this);
    open(*_mainManager);
}

} // namespace fh
