/*
 * Declares a full-screen modal whose tab ids and skill page are fields filled from outside.
 */
#pragma once

#include "framework/screens/UIModal.h"

namespace fh {

class Button;
class TabGeneralUI;

/// The magic screen. Its tabs show their own pages.
class SkillUIModal : public UIModal, public IFullScreenModal {
public:
    static void Describe(Type<SkillUIModal>& type);

    static Task<> OpenMenu();
    Task<> Close();
    // Const because it changes the page object and not the screen's own fields.
    void OnTabSeleted(const std::string& id) const;

    void ZORStart() override;
    // The screen needs no data, so what it is handed is ignored.
    Task<> PopulateDataAsync(ScreenData /*data*/) override { return {}; }

private:
    std::vector<Ref<TabGeneralUI>> _tabs;
    std::string _skillTapID;
    std::string _runeTapID;
    std::string _summonTapID;
    Ref<GameObject> _skillMenu;
    Ref<Button> _close;
};

} // namespace fh
