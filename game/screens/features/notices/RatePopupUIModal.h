#pragma once

#include "framework/screens/UIModal.h"

namespace fh {

class Button;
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
    Ref<Button> _rateBtn;
    Ref<ZORTrackingMng> _tracking;
};

} // namespace fh
