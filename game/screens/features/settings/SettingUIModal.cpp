/*
 * Connects the settings widgets to the player's save, the cloud account and the game's web pages.
 * OnDependenciesReady subscribes the widgets to the saved values and attaches the buttons. The
 * sound runs both ways between toggle and save, while a name is written only through SaveName. The
 * name on show is always read back from the save, so each place that may change it calls ShowName
 * afterwards.
 */
#include "game/screens/features/settings/SettingUIModal.h"

#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "framework/screens/UIModalManager.h"
#include "game/persistence/PlayerProfile.h"
#include "game/persistence/cloud/CloudService.h"
#include "platform/device/AddressOpener.h"

namespace fh {
namespace {

const RegisterType<SettingUIModal, UIModal> kSettingUIModal("SettingUIModal");

} // namespace

void SettingUIModal::Describe(Type<SettingUIModal>& type) {
    type.Inject("_addressOpener", &SettingUIModal::_addressOpener);
    type.Field("_loginBtn", &SettingUIModal::_loginBtn);
    type.Field("_rateBtn", &SettingUIModal::_rateBtn);
    type.Field("_moreGameBtn", &SettingUIModal::_moreGameBtn);
    type.Field("_saveNameBtn", &SettingUIModal::_saveNameBtn);
    type.Field("Text_Connected", &SettingUIModal::Text_Connected);
    type.Field("_pName", &SettingUIModal::_pName);
    type.Field("_inputName", &SettingUIModal::_inputName);
    type.Field("_soundToggle", &SettingUIModal::_soundToggle);
    type.Inject("_userData", &SettingUIModal::_userData);
    type.Inject("_cloudeService", &SettingUIModal::_cloudeService);
}

Task<> SettingUIModal::OpenMenu() {
    co_await UIModalManager::OpenPopup<SettingUIModal>();
}

void SettingUIModal::OnDependenciesReady() {
    UIModal::OnDependenciesReady();
    const MasterData& save = _userData->MasterData();
    save._linkedSocial.Subscribe(this, [this](eSocialLinkData link) {
        // Only a Google link counts as connected; with any other value the login button stays
        // usable.
        const bool connected = link == eSocialLinkData::Link_Google;
        _loginBtn->SetInteractable(!connected);
        Text_Connected->SetText(connected ? "CONNECTED" : "CONNECT");
    });
    // Set without notifying, so that a change coming from the save is not written back by the
    // handler below.
    save._setting.Sound.Subscribe(this, [this](bool on) { _soundToggle->SetIsOnWithoutNotify(on); });
    _soundToggle->onValueChanged.Add(this, [sound = save._setting.Sound](bool on) { sound.Set(on); });

    _loginBtn->onClick.Add(this, [this] { OnLoginClick(); });
    _rateBtn->onClick.Add(this, [this] { _addressOpener->Open(WebPage::Store); });
    _moreGameBtn->onClick.Add(this, [this] { _addressOpener->Open(WebPage::Developer); });
    _saveNameBtn->onClick.Add(this, [this] { SaveName(); });
}

Task<> SettingUIModal::PopulateDataAsync(ScreenData /*data*/) {
    ShowName();
    return {};
}

// The typed name is trimmed first: " Nova " becomes "Nova", and a name of spaces alone counts as
// empty. A name equal to the one the cloud service holds is skipped too, which spares a needless
// upload.
void SettingUIModal::SaveName() {
    const std::string newName(Text::Trim(_inputName->GetText()));
    if (newName.empty() || newName == _cloudeService->GetPlayerName())
        return;
    MasterData& save = _userData->MasterData();
    _cloudeService->SetPlayerName(newName);
    // Has to come before ShowName(), which reads the saved name.
    save._playerName = newName;
    ShowName();
    _cloudeService->UploadLeaderboardScore(save._leaderBoadDragonRaid, newName);
}

// The name is shown again however the sign-in ended, since its result is not looked at here.
Task<> SettingUIModal::OnLoginClick() {
    co_await _cloudeService->SignInGoogle(true);
    ShowName();
}

void SettingUIModal::ShowName() const {
    _pName->SetText(_userData->MasterData()._playerName);
}

} // namespace fh
