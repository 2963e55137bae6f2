/*
 * Runs a bar of five buttons, where one press opens a button's screen and the next press closes
 * it. Each button's object carries a StateBtnHandler, whose flag decides in Press which of the two
 * happens. Opening goes through TryCloseOtherMenu, which flips the flags and closes what other
 * buttons had open, before the new screen is asked for. Clicks are bound once the dependencies are
 * ready, while the button list used for closing and hiding is filled in ZORStart. A battle start
 * arrives over the Broker and shows or hides the bar by its mode.
 */
#include "game/screens/home/MainBottomHandler.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "framework/screens/UIModalManager.h"
#include "game/battle/BattleMessages.h"
#include "game/screens/features/dungeons/DungeonUIModal.h"
#include "game/screens/features/store/StoreUIModal.h"
#include "game/screens/features/summon/ShopUIModal.h"
#include "game/screens/home/Tabs.h"
#include "game/screens/home/collections/ArmyUIModal.h"
#include "game/screens/home/collections/SkillUIModal.h"

namespace fh {
namespace {

const RegisterType<StateBtnHandler, Component> kStateBtnHandler("StateBtnHandler");
const RegisterType<MainBottomHandler, ZORBehaviour> kMainBottomHandler("MainBottomHandler");

} // namespace

void StateBtnHandler::Describe(Type<StateBtnHandler>& type) {
    type.Field("_opened", &StateBtnHandler::_opened);
    type.Field("AnimKey", &StateBtnHandler::AnimKey);
}

void StateBtnHandler::Start() {
    _anim = GetComponent<Animator>();
    // Hiding the bar for a battle disables these objects; the animator must keep its state
    // meanwhile, or the picture would no longer match `_opened` on return.
    _anim->SetKeepStateOnDisable(true);
    _anim->SetBool(AnimKey, _opened);
}

void StateBtnHandler::OnClick() {
    _opened = !_opened;
    // The animator is unset until Start has run; the flag flips anyway, and Start then passes it
    // on.
    if (_anim)
        _anim->SetBool(AnimKey, _opened);
}

void MainBottomHandler::Describe(Type<MainBottomHandler>& type) {
    type.Field("_shopBtn", &MainBottomHandler::_shopBtn);
    type.Field("_armyBtn", &MainBottomHandler::_armyBtn);
    type.Field("_magicBtn", &MainBottomHandler::_magicBtn);
    type.Field("_worldBtn", &MainBottomHandler::_worldBtn);
    type.Field("_storeBtn", &MainBottomHandler::_storeBtn);
    type.Field("_upgradeTabHandler", &MainBottomHandler::_upgradeTabHandler);
    type.Field("_bar", &MainBottomHandler::_bar);
    type.Method("SwitchUpgradeTab", &MainBottomHandler::SwitchUpgradeTab);
}

void MainBottomHandler::OnDependenciesReady() {
    Bind(_shopBtn, [] { ShopUIModal::OpenShop(); });
    Bind(_worldBtn, [] { DungeonUIModal::OpenMenu(); });
    Bind(_armyBtn, [] { ArmyUIModal::OpenMenu(); });
    Bind(_storeBtn, [] { StoreUIModal::OpenMenu(); });
    Bind(_magicBtn, [] { SkillUIModal::OpenMenu(); });
    LocalContext().Register<MainBottomHandler>(this);
}

void MainBottomHandler::ZORStart() {
    _allBtn = {_shopBtn, _armyBtn, _magicBtn, _worldBtn, _storeBtn};
    Broker::Subscribe<BattleStaredEvent>(this,
                                         [this](const BattleStaredEvent& event) { OnBattleStarted(event._mode); });
}

void MainBottomHandler::Bind(Ref<Button> button, void (*openScreen)()) {
    button->onClick.Add(this, [this, button, openScreen] { Press(button, openScreen); });
}

Task<> MainBottomHandler::Press(Ref<Button> button, void (*openScreen)()) {
    const Ref<StateBtnHandler> state = button->GetComponent<StateBtnHandler>();
    if (!state->Opened()) {
        // The others are closed first because CloseTop takes whatever is on top; after openScreen
        // that could be the new screen.
        TryCloseOtherMenu(button);
        openScreen();
        co_return;
    }
    co_await UIModalManager::CloseTop();
    state->OnClick();
}

void MainBottomHandler::TryCloseOtherMenu(Ref<Button> seleted) {
    for (const Ref<Button>& button : _allBtn) {
        const Ref<StateBtnHandler> state = button->GetComponent<StateBtnHandler>();
        // Flipped without a look at its state, so the caller must pass a button that is closed, as
        // Press does.
        if (button == seleted) {
            state->OnClick();
        } else if (state->Opened()) {
            UIModalManager::CloseTop();
            state->OnClick();
        }
    }
}

void MainBottomHandler::SwitchUpgradeTab(int t) {
    _upgradeTabHandler->SelectTap(t == 1 ? "Attribute" : "Troop");
}

void MainBottomHandler::OnBattleStarted(GameMode mode) {
    // These two modes leave the bar as it was; of the rest, the normal mode shows it and the
    // others hide it.
    if (mode == GameMode::MAGE_RUNE_MODE || mode == GameMode::DARK_DRAGON_MODOE)
        return;
    for (const Ref<Button>& button : _allBtn)
        button->SetActive(mode == GameMode::NORMAL_MODE);
    if (_bar)
        _bar->SetActive(mode == GameMode::NORMAL_MODE);
}

} // namespace fh
