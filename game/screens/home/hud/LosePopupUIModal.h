#pragma once

#include "framework/screens/UIModal.h"

namespace fh {

class Button;
class HomeManager;

/// What the defeat popup may be opened with. It needs none of it.
struct LosePopupUIModalData : IScreenData {
    bool isCheckedForGameMode = false;
};

/// Tells of a defeat, and offers four ways to grow stronger.
class LosePopupUIModal : public UIModal {
public:
    static void Describe(Type<LosePopupUIModal>& type);

    Task<> PopulateDataAsync(ScreenData) override { return {}; }

private:
    void OnDependenciesReady() override;
    void ZORStart() override;

    Task<> CloseAndOpen(std::function<void(HomeManager&)> open);

    Ref<Button> closeButton;
    Ref<Button> SummonBtn;
    Ref<Button> _powerBtn;
    Ref<Button> _boostBtn;
    Ref<Button> _dungegonBtn;
    Ref<HomeManager> _mainManager;
};

} // namespace fh
