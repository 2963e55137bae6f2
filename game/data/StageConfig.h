#pragma once

#include "game/data/GameMode.h"
#include "game/data/Rewards.h"

namespace fh {

/// One enemy, entering `time` seconds of battle after its wave began.
struct EnemySpawConfig {
    static void Describe(Type<EnemySpawConfig>& type);

    float time = 0;
    std::string enemyID;
};

/// One wave of enemies.
struct WaveConfig {
    static void Describe(Type<WaveConfig>& type);

    std::vector<EnemySpawConfig> _enemySpawnList;
    bool _isBoss = false;
    float _timer = 0;
};

/// A stage's wave: `_config`, or one drawn from the mode's pool between two positions, both included.
struct WaveLogic {
    static void Describe(Type<WaveLogic>& type);

    bool isRandom = false;
    int randomFrom = 0;
    int randomTo = 0;
    WaveConfig _config;
};

/// A wave of a pool. Pools are addressed by position; `_index` is only a label.
struct WaveNomarlConfig {
    static void Describe(Type<WaveNomarlConfig>& type);

    int _index = 0;
    WaveConfig _config;
};

/// One stage as it is configured.
struct BattleNormalConfig {
    static void Describe(Type<BattleNormalConfig>& type);

    BattleNormalConfig Clone() const { return *this; }

    int _id = 0;
    GameMode _mode = GameMode::NORMAL_MODE;
    std::string _background;
    std::vector<WaveLogic> _listWave;
    std::vector<CurrencyReward> _reward;
    /// A dungeon's time limit, in seconds.
    float _timer = 0;
};

/// Whom the stage generator may send up to a level.
struct SpawnWaveConfig {
    static void Describe(Type<SpawnWaveConfig>& type);

    int toLvl = 0;
    int NumOfTroop = 0;
    std::vector<std::string> _allowEnemy;
    std::vector<std::string> _allowBoss;
};

/// A stage of a chapter, for authoring.
struct NewStateConfig {
    static void Describe(Type<NewStateConfig>& type);

    WaveConfig _wave;
};

/// A named run of stages, for authoring.
struct ChapterEnemyConfig {
    static void Describe(Type<ChapterEnemyConfig>& type);

    std::string _name;
    std::vector<NewStateConfig> _stageConfig;
};

/// One stage with its waves drawn, ready to be fought.
struct BattleData {
    int _ID = 0;
    GameMode _mode = GameMode::NORMAL_MODE;
    std::string _background;
    std::vector<WaveConfig> _waveConfigs;
    /// None in the normal mode.
    std::optional<BattleReward> _reward;
    float _timer = 0;
};

} // namespace fh
