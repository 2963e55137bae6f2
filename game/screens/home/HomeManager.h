#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/GameItemType.h"
#include "game/features/quests/QuestDestinations.h"

namespace fh {

class BlessingMng;
class Button;
class FollowCamera;
class InventoryHelper;
class Label;
class PlayerProfile;
struct UIModalStateUpdate;

/// The home hub: through it every feature sends the player to a screen. No opener waits for its screen.
class HomeManager : public ZORBehaviour, public QuestDestinations {
public:
    static void Describe(Type<HomeManager>& type);

    void OpenHeromenu(int tab, int focusBtn) override;
    void OpenSummonMenu(GameItemType itype) override;
    void openDragon(int tab) override;
    void OpenMagicMenu();
    void OpenDungeon() override;
    void OpenPowerMenu() override;
    void OpenDragonRaidMenu();
    void OpenBoostMenu();
    void OpenDailyQuest();
    void OpenDailyBonus();
    void OpenPathMenu();

    // For the developer panel.
    void CheatGem();
    void CheatUnlockData();
    void UnlockAllConten();

private:
    void ZORAwake() override;
    void OnDependenciesReady() override;

    void BindButtons();
    void OnScreenChanged(const UIModalStateUpdate& update);
    void ShowBoostCount(int active);

    Ref<Button> _HeroBtn;
    Ref<Button> _dragonBtn;
    Ref<Button> _magicBtn;
    Ref<Button> _summonBtn;
    Ref<Button> _shopBtn;
    Ref<Button> _missionBtn;
    Ref<Button> _dungeonBtn;
    Ref<Button> _powerBtn;
    Ref<Button> _pathBtn;
    Ref<Button> _settingBtn;
    Ref<Button> _boostBtn;
    Ref<Button> _dragonRaidBtn;
    Ref<GameObject> _dungeonMenu;
    Ref<GameObject> _powerMenu;
    Ref<PlayerProfile> _userData;
    Ref<InventoryHelper> _invenHelper;
    Ref<BlessingMng> _boostMng;
    Ref<GameObject> _mainUI;
    Ref<FollowCamera> _mainCam;
    Ref<Button> _dragonAdsBtn;
    Ref<GameObject> _dragonAdsPopup;
    Ref<Label> _boostTxt;
};

/// Names the home buttons whose clicks the scene binds.
class MainFeatureHandler : public ZORBehaviour {
public:
    static void Describe(Type<MainFeatureHandler>& type);

private:
    Ref<Button> _dailyQuest;
    Ref<Button> _daiLogin;
    Ref<Button> _boost;
    Ref<Button> _setting;
};

/// A marker that a scene may carry; it does nothing.
class AutoShowPopupService : public Component {};

} // namespace fh
