#pragma once

#include "framework/screens/UIModal.h"

namespace fh {

class AddressOpener;
class Button;
class Preferences;
class ZORTrackingMng;

/// Asks the player to rate the game, and remembers on this device that they went to do so.
class RatePopupUIModal : public UIModal {
public:
    static void Describe(Type<RatePopupUIModal>& type);

    static Task<> OpenMenu();
    static bool IsClickedRate();

    void ClickRate();

    void OnDependenciesReady() override;
    Task<> PopulateDataAsync(ScreenData) override { return {}; }

private:
    Ref<AddressOpener> _addressOpener;
    Ref<Preferences> _preferences;
    Ref<Button> _rateBtn;
    Ref<ZORTrackingMng> _tracking;
};

} // namespace fh
