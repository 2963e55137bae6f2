#pragma once

#include "framework/screens/UIModal.h"

namespace fh {

class Character3DShow;
class Toggle;

/// Where the hero's screen opens.
struct HeroUIData : IScreenData {
    HeroUIData(int tab, int button) : _forcusTab(tab), focusBtn(button) {}

    int _forcusTab;
    /// 1 highlights the level-up button, 2 the awaken button.
    int focusBtn;
};

/// The hero's screen. Its tabs show their own pages.
class HeroesUIModal : public UIModal, public IFullScreenModal {
public:
    static void Describe(Type<HeroesUIModal>& type);

    Task<> PopulateDataAsync(ScreenData data) override;
    Task<> OnShow() override;
    Task<> OnHide() override;
    Task<> ChooseTab(Ref<Toggle> tab);

private:
    Ref<Character3DShow> _charShow;
    Ref<GameObject> _equip;
    Ref<Toggle> _defaultTab;
    std::vector<Ref<Toggle>> _allTabs;
    Ref<GameObject> _forcusLvlUp;
    Ref<GameObject> _focusStarUp;
};

/// A screen without content.
class HeroEquipmentUIModal : public UIModal {
public:
    Task<> PopulateDataAsync(ScreenData /*data*/) override { return {}; }
};

} // namespace fh
