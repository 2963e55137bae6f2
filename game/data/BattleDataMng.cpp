/*
 * Turns stage tables into battles and, for authoring, extends those tables. The normal stages are
 * parsed from their text asset once dependencies are ready, while the other modes use the lists in
 * their fields. Each mode's getter passes its stage list and wave pool to one builder, which
 * clamps the index, draws the random waves and, outside normal mode, adds rewards and timer. The
 * two save coroutines grow their lists in memory up to `_maxConfig` from the spawn rules and then
 * write them as JSON.
 */
#include "game/data/BattleDataMng.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/ui/Sprite.h"
#include "platform/storage/Files.h"

#include <algorithm>

namespace fh {
namespace {

const RegisterType<BattleDataMng, ZORBehaviour> kBattleDataMng("BattleDataMng");

using StageList = std::vector<BattleNormalConfig>;
using WavePool = std::vector<WaveNomarlConfig>;

/// When generated enemies enter, in seconds after their wave began.
struct SpawnWindow {
    float from;
    float to;
};
constexpr SpawnWindow kFirstRush{0.2f, 2};
// Used only for hero share stages. It starts after the first rush has ended at 2 seconds, so the
// enemies come in two separate groups.
constexpr SpawnWindow kSecondRush{3.6f, 5};
constexpr int kNormalExportDelayMs = 2000;
constexpr int kShareExportDelayMs = 3000;

std::shared_ptr<BattleData> BuildStage(int index, GameMode mode, const StageList& stages, const WavePool& pool) {
    // With 20 stages, index 25 builds from the stage at 19, yet the battle keeps 25 as its id. The
    // list must not be empty.
    const BattleNormalConfig& stage = stages.at(AsIndex(std::min(index, static_cast<int>(stages.size()) - 1)));
    auto battle = std::make_shared<BattleData>();
    battle->_ID = index;
    battle->_mode = mode;
    for (const WaveLogic& wave : stage._listWave) {
        // The draw includes both ends: 2 to 4 asks for Range(2, 5) and can give 2, 3 or 4. It
        // happens at each build, so the same stage may come with other waves next time.
        if (wave.isRandom)
            battle->_waveConfigs.push_back(
                pool.at(AsIndex(Random::Shared().Range(wave.randomFrom, wave.randomTo + 1)))._config);
        else
            battle->_waveConfigs.push_back(wave._config);
    }
    // Normal battles leave here without a reward or a timer from the stage, so readers must allow
    // for an unset `_reward`.
    if (mode == GameMode::NORMAL_MODE)
        return battle;

    battle->_reward.emplace();
    // Two entries of one type do not add up: the later one overwrites the earlier.
    for (const CurrencyReward& reward : stage._reward)
        battle->_reward->_CurrencyReward[reward._type] = reward._value;
    battle->_timer = stage._timer;
    return battle;
}

void AddRandomSpawns(WaveConfig& wave, const SpawnWaveConfig& rule, int count, SpawnWindow window) {
    Random& random = Random::Cosmetic();
    for (int i = 0; i < count; ++i) {
        const float time = random.Range(window.from, window.to);
        // Each spawn draws on its own, so an enemy may repeat. The rule must allow at least one
        // enemy, or `at` throws.
        wave._enemySpawnList.push_back(
            {time, rule._allowEnemy.at(AsIndex(random.Range(0, static_cast<int>(rule._allowEnemy.size()))))});
    }
}

/// Appends copies of the last stage up to `_maxConfig`, letting `fill` man each emptied wave.
void GenerateStages(const BattleDataMng& data, StageList& stages,
                    const std::function<void(WaveConfig&, const SpawnWaveConfig&, int position)>& fill) {
    // Starts after the stages already there, so those stay untouched and a second run on a full
    // list adds nothing. At least one stage must exist to copy from.
    for (int position = static_cast<int>(stages.size()); position < data._maxConfig; ++position) {
        const SpawnWaveConfig* rule = data.GetSpawnConfig(position);
        if (!rule)
            throw std::out_of_range(fmt::format("No spawn rule reaches stage {}", position));
        // Each copy is made from the stage before it, so the number of waves, their boss flags,
        // the rewards and the timer carry on from the last existing stage.
        BattleNormalConfig stage = stages.at(AsIndex(position - 1)).Clone();
        stage._id = position;
        for (WaveLogic& wave : stage._listWave) {
            wave._config._enemySpawnList.clear();
            fill(wave._config, *rule, position);
        }
        stages.push_back(std::move(stage));
    }
}

} // namespace

void GameModeUIConfig::Describe(Type<GameModeUIConfig>& type) {
    type.Field("_mode", &GameModeUIConfig::_mode);
    type.Field("_name", &GameModeUIConfig::_name);
    type.Field("_bgSprite", &GameModeUIConfig::_bgSprite);
}

void BattleDataMng::Describe(Type<BattleDataMng>& type) {
    type.Inject("_files", &BattleDataMng::_files);
    type.Field("_normalModeData", &BattleDataMng::_normalModeData);
    type.Field("_normalDataConfigFile", &BattleDataMng::_normalDataConfigFile);
    type.Field("_CashDefendConfigFile", &BattleDataMng::_CashDefendConfigFile);
    type.Field("_cashModeData", &BattleDataMng::_cashModeData);
    type.Field("_coinModeData", &BattleDataMng::_coinModeData);
    type.Field("_heroShareModeData", &BattleDataMng::_heroShareModeData);
    type.Field("_magicRuneData", &BattleDataMng::_magicRuneData);
    type.Field("_dragonModeData", &BattleDataMng::_dragonModeData);
    type.Field("_normalWaveConfig", &BattleDataMng::_normalWaveConfig);
    type.Field("_cashModeWaveConfig", &BattleDataMng::_cashModeWaveConfig);
    type.Field("_coinModeWaveConfig", &BattleDataMng::_coinModeWaveConfig);
    type.Field("_heroShareModeWaveConfig", &BattleDataMng::_heroShareModeWaveConfig);
    type.Field("_waveSpawnConfig", &BattleDataMng::_waveSpawnConfig);
    type.Field("_maxConfig", &BattleDataMng::_maxConfig);
    type.Field("_modeUiConfig", &BattleDataMng::_modeUiConfig);
    type.Field("_baseReward", &BattleDataMng::_baseReward);
    type.Field("_increasePerLvl", &BattleDataMng::_increasePerLvl);
    type.Field("_dardDragonRewardList", &BattleDataMng::_dardDragonRewardList);
}

void BattleDataMng::OnDependenciesReady() {
    ZORBehaviour::OnDependenciesReady();
    // Parsed before registering, so whoever finds this object through the context sees the normal
    // stages filled.
    LoadFromFile();
    LocalContext().Register<BattleDataMng>(this);
}

void BattleDataMng::LoadFromFile() {
    _normalModeData = _normalDataConfigFile->Parse<StageList>();
}

std::shared_ptr<BattleData> BattleDataMng::GetBattleByIndex(int index, GameMode mode) const {
    switch (mode) {
    case GameMode::NORMAL_MODE:
        return GetNormalModeData(index);
    case GameMode::CASH_DUNGEON_MODE:
        return GetCashModeData(index);
    case GameMode::COIN_DUNGEON_MODE:
        return GetCoinModeData(index);
    case GameMode::HERO_SHARE_DUNGEON_MODE:
        return GetHeroShareModeData(index);
    case GameMode::MAGE_RUNE_MODE:
        return GetMagiRuneModeData(index);
    case GameMode::DARK_DRAGON_MODOE:
        return GetDragonModeData(index);
    }
    return nullptr;
}

std::shared_ptr<BattleData> BattleDataMng::GetNormalModeData(int index) const {
    return BuildStage(index, GameMode::NORMAL_MODE, _normalModeData, _normalWaveConfig);
}

std::shared_ptr<BattleData> BattleDataMng::GetCashModeData(int index) const {
    return BuildStage(index, GameMode::CASH_DUNGEON_MODE, _cashModeData, _cashModeWaveConfig);
}

std::shared_ptr<BattleData> BattleDataMng::GetCoinModeData(int index) const {
    return BuildStage(index, GameMode::COIN_DUNGEON_MODE, _coinModeData, _coinModeWaveConfig);
}

std::shared_ptr<BattleData> BattleDataMng::GetHeroShareModeData(int index) const {
    return BuildStage(index, GameMode::HERO_SHARE_DUNGEON_MODE, _heroShareModeData, _heroShareModeWaveConfig);
}

std::shared_ptr<BattleData> BattleDataMng::GetMagiRuneModeData(int index) const {
    // This mode has no pool of its own: its random waves index the coin pool, so reordering that
    // pool changes this mode as well.
    return BuildStage(index, GameMode::MAGE_RUNE_MODE, _magicRuneData, _coinModeWaveConfig);
}

std::shared_ptr<BattleData> BattleDataMng::GetDragonModeData(int index) const {
    return BuildStage(index, GameMode::DARK_DRAGON_MODOE, _dragonModeData, _coinModeWaveConfig);
}

const GameModeUIConfig* BattleDataMng::GetUIConfig(GameMode mode) const {
    for (const GameModeUIConfig& config : _modeUiConfig) {
        if (config._mode == mode)
            return &config;
    }
    return nullptr;
}

const SpawnWaveConfig* BattleDataMng::GetSpawnConfig(int level) const {
    // The first rule that reaches the level wins, so the list must ascend by `toLvl`. With rules
    // up to 5 and 10, level 6 gets the second and level 11 gets none.
    for (const SpawnWaveConfig& rule : _waveSpawnConfig) {
        if (rule.toLvl >= level)
            return &rule;
    }
    return nullptr;
}

const DardDragonReward& BattleDataMng::GetDragonRaidReward(int level) const {
    for (const DardDragonReward& reward : _dardDragonRewardList) {
        if (std::find(reward._ForLevels.begin(), reward._ForLevels.end(), level) != reward._ForLevels.end())
            return reward;
    }
    return _dardDragonRewardList.at(0);
}

Task<> BattleDataMng::SaveDataNormal() {
    co_await Delay(kNormalExportDelayMs);
    GenerateStages(*this, _normalModeData, [](WaveConfig& wave, const SpawnWaveConfig& rule, int position) {
        if (!wave._isBoss)
            return AddRandomSpawns(wave, rule, rule.NumOfTroop, kFirstRush);
        // Bosses take turns by position: with 3 allowed, stage 7 gets 7 % 3 = 1, the second one.
        // The lower bound of 1 avoids a modulo by zero, and an empty list then throws from `at`.
        const std::size_t turn = AsIndex(position) % std::max<std::size_t>(rule._allowBoss.size(), 1);
        wave._enemySpawnList.push_back({kFirstRush.from, rule._allowBoss.at(turn)});
    });
    Files& files = *_files;
    files.Write("_normalWaveConfig.bd", ToJson(_normalWaveConfig));
    files.Write("_normalModeData.bd", ToJson(_normalModeData));
}

Task<> BattleDataMng::SaveDataShareMode() {
    co_await Delay(kShareExportDelayMs);
    GenerateStages(*this, _heroShareModeData, [](WaveConfig& wave, const SpawnWaveConfig& rule, int) {
        // With a NumOfTroop of 3 each rush brings 6 enemies, 12 in all. Waves flagged as boss are
        // filled the same way.
        AddRandomSpawns(wave, rule, 2 * rule.NumOfTroop, kFirstRush);
        AddRandomSpawns(wave, rule, 2 * rule.NumOfTroop, kSecondRush);
    });
    _files->Write("_HeroShareMode.bd", ToJson(_heroShareModeData));
}

std::string ModeTitle(const BattleDataMng& stages, GameMode mode) {
    const GameModeUIConfig* config = stages.GetUIConfig(mode);
    // A mode without a UI entry falls back to its enum name, untranslated.
    return config ? Localization::Translate(config->_name) : NameOf(mode);
}

} // namespace fh
