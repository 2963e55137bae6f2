#pragma once

#include "framework/screens/UIModal.h"

namespace fh {

class Button;
class TabGeneralUI;

/// The army's screen, with a page each for the troops, the dragons and the formation.
class ArmyUIModal : public UIModal {
public:
    static void Describe(Type<ArmyUIModal>& type);

    static Task<> OpenMenu();
    Task<> Close();
    void OnTabSeleted(const std::string& id) const;

    void ZORAwake() override;
    void ZORStart() override;
    Task<> PopulateDataAsync(ScreenData /*data*/) override { return {}; }

private:
    Ref<Button> closeButton;
    std::vector<Ref<TabGeneralUI>> _tabs;
    std::string _troopTapID;
    std::string _heroTapID;
    std::string _formTapID;
    Ref<GameObject> _troopMenu;
    Ref<GameObject> _heroMenu;
    Ref<GameObject> _formMenu;
};

} // namespace fh
