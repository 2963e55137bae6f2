/*
 * Fills the raid reward popup from the shared data passed to OpenMenu, and leads back to the raid
 * screen after a plain claim. LoadData binds the title, cards and currencies. The OK button then
 * goes through the inherited Claim, which pays by way of Grant and closes the popup.
 */
#include "game/screens/features/raid/DragonRaidRewardPopupUIModal.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/screens/UIModalManager.h"
#include "game/screens/home/HomeManager.h"
#include "game/services/ads/AdsService.h"

namespace fh {
namespace {

constexpr int kInterstitialMs = 250;

const RegisterType<DragonRaidRewardPopupUIModal, GeneralRewardPopupUIModal>
    kDragonRaidRewardPopupUIModal("DragonRaidRewardPopupUIModal");

} // namespace

void DragonRaidRewardPopupUIModal::Describe(Type<DragonRaidRewardPopupUIModal>& type) {
    type.Field("_okBtn", &DragonRaidRewardPopupUIModal::_okBtn);
    type.Field("_lvlTxt", &DragonRaidRewardPopupUIModal::_lvlTxt);
    type.Inject("_homeUI", &DragonRaidRewardPopupUIModal::_homeUI);
}

void DragonRaidRewardPopupUIModal::OpenMenu(std::shared_ptr<RewardGeneralUIData> data) {
    UIModalManager::OpenPopup<DragonRaidRewardPopupUIModal>(std::move(data));
}

void DragonRaidRewardPopupUIModal::OnDependenciesReady() {
    GeneralRewardPopupUIModal::OnDependenciesReady();
    _okBtn->onClick.Add(this, [this] { OnOkClicked(); });
}

void DragonRaidRewardPopupUIModal::LoadData(std::shared_ptr<RewardGeneralUIData> data) {
    _data = std::move(data);
    _lvlTxt->SetText(fmt::format("Win Dragon Raid {}", _data->Max));
    BindCards();
    // The content root must have at least as many children as there are entries: three entries
    // switch on children 0, 1 and 2.
    for (int slot = 0; slot < std::ssize(_data->_data); ++slot)
        _contentRoot->GetChild(slot).SetActive(true);
    BindCurrencies();
}

// Claim returns false once paid or while an advertisement is pending, so such a tap neither plays
// an interstitial nor opens the raid menu.
void DragonRaidRewardPopupUIModal::OnOkClicked() {
    if (!Claim(1))
        return;
    _adsService->PlayInterstitialIfDue(kInterstitialMs);
    _homeUI->OpenDragonRaidMenu();
}

} // namespace fh
