#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/GameMode.h"

namespace fh {

class Animator;
class Button;
class TabGroupGeneral;

/// The open or closed state of a button, shown by the animator of its object.
class StateBtnHandler : public Component {
public:
    static void Describe(Type<StateBtnHandler>& type);

    bool Opened() const { return _opened; }
    /// Flips the state. Nothing binds this to a click by itself.
    void OnClick();

private:
    void Start() override;

    Ref<Animator> _anim;
    bool _opened = false;
    std::string AnimKey = "Opened";
};

/// The bottom bar: each button opens its screen, and closes it at the next press.
class MainBottomHandler : public ZORBehaviour {
public:
    static void Describe(Type<MainBottomHandler>& type);

    /// 1 is the attribute tab; anything else the troop tab.
    void SwitchUpgradeTab(int t);
    /// Closes a screen for each other button that is open, and flips `seleted`.
    void TryCloseOtherMenu(Ref<Button> seleted);

private:
    void OnDependenciesReady() override;
    void ZORStart() override;

    void Bind(Ref<Button> button, void (*openScreen)());
    Task<> Press(Ref<Button> button, void (*openScreen)());
    void OnBattleStarted(GameMode mode);

    Ref<Button> _shopBtn;
    Ref<Button> _armyBtn;
    Ref<Button> _magicBtn;
    Ref<Button> _worldBtn;
    Ref<Button> _storeBtn;
    std::vector<Ref<Button>> _allBtn;
    /// Optional: the strip the buttons stand on, which goes and comes back with them.
    Ref<GameObject> _bar;
    Ref<TabGroupGeneral> _upgradeTabHandler;
};

} // namespace fh
