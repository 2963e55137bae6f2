/*
 * Takes the player from a popup to the store's page and keeps a flag in the preferences once they
 * tap. IsClickedRate reads the flag back without needing a popup, so callers can stop asking.
 */
#include "game/screens/features/notices/RatePopupUIModal.h"

#include "engine/ui/Button.h"
#include "framework/screens/UIModalManager.h"
#include "game/services/ZORTrackingMng.h"
#include "platform/device/AddressOpener.h"
#include "platform/storage/Preferences.h"

namespace fh {

namespace {

constexpr std::string_view kClickedRateKey = "ClickedRate";

const RegisterType<RatePopupUIModal, UIModal> kRatePopupUIModal("RatePopupUIModal");

} // namespace

void RatePopupUIModal::Describe(Type<RatePopupUIModal>& type) {
    type.Inject("_addressOpener", &RatePopupUIModal::_addressOpener);
    type.Inject("_preferences", &RatePopupUIModal::_preferences);
    type.Field("_rateBtn", &RatePopupUIModal::_rateBtn);
    type.Inject("_tracking", &RatePopupUIModal::_tracking);
}

Task<> RatePopupUIModal::OpenMenu() {
    co_await UIModalManager::OpenPopup<RatePopupUIModal>();
}

// Reads the same key that ClickRate writes; any value but 0 counts as clicked.
bool RatePopupUIModal::IsClickedRate() {
    // Asked by the home screen before a popup is open, so there is no instance to inject into.
    return Platform::Get<Preferences>().GetInt(kClickedRateKey) != 0;
}

void RatePopupUIModal::ClickRate() {
    _tracking->SendEvent("Click_Rate");
    UIModalManager::Close(this);
    _addressOpener->Open(WebPage::Store);
    // Records the tap, not a rating: nothing here learns what the player did in the store.
    _preferences->SetInt(kClickedRateKey, 1);
}

void RatePopupUIModal::OnDependenciesReady() {
    UIModal::OnDependenciesReady();
    _rateBtn->onClick.Add(this, [this] { ClickRate(); });
}

} // namespace fh
