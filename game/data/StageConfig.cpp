/*
 * Registers the stage configuration, which nests in two ways. A BattleNormalConfig lists WaveLogic
 * entries that each carry a WaveConfig, while a ChapterEnemyConfig lists stages that wrap a
 * WaveConfig directly. Both end in the same list of timed enemy spawns, so a change to WaveConfig
 * reaches both. BattleData isn't described.
 */
#include "game/data/StageConfig.h"

namespace fh {

void EnemySpawConfig::Describe(Type<EnemySpawConfig>& type) {
    type.Field("time", &EnemySpawConfig::time);
    type.Field("enemyID", &EnemySpawConfig::enemyID);
}

void WaveConfig::Describe(Type<WaveConfig>& type) {
    type.Field("_enemySpawnList", &WaveConfig::_enemySpawnList);
    type.Field("_isBoss", &WaveConfig::_isBoss);
    type.Field("_timer", &WaveConfig::_timer);
}

void WaveLogic::Describe(Type<WaveLogic>& type) {
    type.Field("isRandom", &WaveLogic::isRandom);
    type.Field("randomFrom", &WaveLogic::randomFrom);
    type.Field("randomTo", &WaveLogic::randomTo);
    // Registered whether or not the wave is random, so a random entry may still carry a wave of
    // its own.
    type.Field("_config", &WaveLogic::_config);
}

void WaveNomarlConfig::Describe(Type<WaveNomarlConfig>& type) {
    type.Field("_index", &WaveNomarlConfig::_index);
    type.Field("_config", &WaveNomarlConfig::_config);
}

void BattleNormalConfig::Describe(Type<BattleNormalConfig>& type) {
    type.Field("_id", &BattleNormalConfig::_id);
    type.Field("_mode", &BattleNormalConfig::_mode);
    type.Field("_background", &BattleNormalConfig::_background);
    type.Field("_listWave", &BattleNormalConfig::_listWave);
    // A plain list, so nothing at this level stops one currency from appearing twice.
    type.Field("_reward", &BattleNormalConfig::_reward);
    type.Field("_timer", &BattleNormalConfig::_timer);
}

void SpawnWaveConfig::Describe(Type<SpawnWaveConfig>& type) {
    type.Field("toLvl", &SpawnWaveConfig::toLvl);
    type.Field("NumOfTroop", &SpawnWaveConfig::NumOfTroop);
    type.Field("_allowEnemy", &SpawnWaveConfig::_allowEnemy);
    type.Field("_allowBoss", &SpawnWaveConfig::_allowBoss);
}

void NewStateConfig::Describe(Type<NewStateConfig>& type) {
    // A chapter's stage holds exactly one wave, unlike the list in BattleNormalConfig.
    type.Field("_wave", &NewStateConfig::_wave);
}

void ChapterEnemyConfig::Describe(Type<ChapterEnemyConfig>& type) {
    type.Field("_name", &ChapterEnemyConfig::_name);
    type.Field("_stageConfig", &ChapterEnemyConfig::_stageConfig);
}

} // namespace fh
