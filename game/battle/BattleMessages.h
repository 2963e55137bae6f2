#pragma once

#include "game/data/GameMode.h"

namespace fh {

/// A stage has started.
struct BattleStaredEvent {
    int _index = 0;
    GameMode _mode = GameMode::NORMAL_MODE;
};

/// A wave has started.
struct WaveStaredEvent {
    int _totalEnemy = 0;
    int _waveIndex = 1;
    bool _isTroopCanMove = true;
};

/// The battlefield starts or stops moving.
struct OnBattleMove {
    bool isMove = false;
};

/// Names the mode of a stage.
struct BattleStageStated {
    GameMode _mode = GameMode::NORMAL_MODE;
};

} // namespace fh
