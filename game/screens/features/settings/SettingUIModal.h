#pragma once

#include "framework/screens/UIModal.h"

namespace fh {

class AddressOpener;
class Button;
class CloudService;
class InputField;
class Label;
class PlayerProfile;
class Toggle;

/// The settings popup: the player's name, the sound, the account and the game's pages.
class SettingUIModal : public UIModal {
public:
    static void Describe(Type<SettingUIModal>& type);
    static Task<> OpenMenu();

    Task<> PopulateDataAsync(ScreenData data) override;
    /// An empty name changes nothing.
    void SaveName();
    Task<> OnLoginClick();

private:
    Ref<AddressOpener> _addressOpener;
    void OnDependenciesReady() override;
    void ShowName() const;

    Ref<Button> _loginBtn;
    Ref<Button> _rateBtn;
    Ref<Button> _moreGameBtn;
    Ref<Button> _saveNameBtn;
    Ref<Label> Text_Connected;
    Ref<Label> _pName;
    Ref<InputField> _inputName;
    Ref<Toggle> _soundToggle;
    Ref<PlayerProfile> _userData;
    Ref<CloudService> _cloudeService;
};

} // namespace fh
