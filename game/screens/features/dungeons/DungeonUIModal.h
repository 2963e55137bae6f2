#pragma once

#include "framework/screens/UIModal.h"
#include "game/data/GameMode.h"

namespace fh {

class BattleDataMng;
class BattleSimulator;
class EnemyPowerMng;
class Image;
class InventoryHelper;
class Label;

/// The dungeons as a screen of the bottom bar. It stays open, with its content hidden, while one of them is fought.
class DungeonUIModal : public UIModal {
public:
    static void Describe(Type<DungeonUIModal>& type);
    static Task<> OpenMenu();

    Task<> PopulateDataAsync(ScreenData /*data*/) override { return {}; }
    /// Enters a dungeon under a banner that names it and its reward.
    void PlayGameMode(GameMode mode, int level);

private:
    void OnDependenciesReady() override;

    Ref<BattleSimulator> _battle;
    Ref<BattleDataMng> _battleData;
    Ref<EnemyPowerMng> _enemyAndReward;
    Ref<InventoryHelper> _invenHelper;
    Ref<GameObject> _content;
    Ref<GameObject> _runingUI;
    Ref<Label> _runningText;
    Ref<Label> _rValue;
    Ref<Image> _rIcon;
};

} // namespace fh
