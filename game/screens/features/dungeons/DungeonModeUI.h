#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/GameMode.h"

namespace fh {

class AdsService;
class BattleDataMng;
class BattleRewardPopup;
class BattleSimulator;
class Button;
class EnemyPowerMng;
class Image;
class InventoryHelper;
class Label;
class PlayerProfile;

/// Starts the dungeon behind the battle's curtain, which rises `holdMs` later at the soonest. Any other mode starts
/// nothing.
Task<> EnterDungeonBehind(Ref<BattleSimulator> battle, GameMode mode, int level, int holdMs);

/// The panel of one dungeon: its keys, the chosen level with its reward, and the ways in.
class DungeonModeUI : public ZORBehaviour {
public:
    static void Describe(Type<DungeonModeUI>& type);

    /// Costs nothing here: the key is spent by a win.
    void PlayGameMode(GameMode mode, int level);
    Task<> EnterByAds();
    /// Takes the reward of a level already won, for a key.
    void SweepBattle();
    void ChangeSelectedLevel(int changed);
    void ShowReward() const;

private:
    void OnDependenciesReady() override;
    void ZORStart() override;

    void Select(int level);
    void ShowKeys() const;

    Ref<Image> _keyIcon;
    Ref<Label> _keyValue;
    Ref<Label> _levelValue;
    Ref<Label> _adsKeyValue;
    Ref<Label> _title;
    GameMode _mode = GameMode::CASH_DUNGEON_MODE;
    Ref<Button> _enter;
    Ref<Button> _ads;
    Ref<Button> _sweep;
    Ref<Button> leftBtn;
    Ref<Button> _rightBtn;
    Ref<GameObject> _dungeonMenu;
    /// Each child is a slot with an image "Icon" and a label.
    Ref<Transform> _rewardRoot;
    Ref<PlayerProfile> _userData;
    Ref<EnemyPowerMng> _enemyAndReward;
    Ref<InventoryHelper> _invenHelper;
    Ref<AdsService> _adsService;
    Ref<BattleDataMng> _battleData;
    Ref<BattleSimulator> _battle;
    /// Counted from 0, up to the first level not yet won.
    int _seletectLevel = 0;
    Cell<int> _levelsWon;
    Cell<BigDouble> _adsCurrency;
    Cell<BigDouble> _keyCurrency;
    Task<Ref<BattleRewardPopup>> _sweepPopup;
};

} // namespace fh
