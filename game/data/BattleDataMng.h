#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/StageConfig.h"

namespace fh {

class Files;
class Sprite;
class TextAsset;

/// How screens present a game mode.
struct GameModeUIConfig {
    static void Describe(Type<GameModeUIConfig>& type);

    GameMode _mode = GameMode::NORMAL_MODE;
    /// A translation key.
    std::string _name;
    Ref<Sprite> _bgSprite;
};

/// Holds the stages of every mode and builds one on request. An index past the last stage repeats that stage.
class BattleDataMng : public ZORBehaviour {
public:
    static void Describe(Type<BattleDataMng>& type);

    void OnDependenciesReady() override;
    void Validate(ContentCheck& check) const override;
    void LoadFromFile();

    /// Null for a value that is no mode.
    std::shared_ptr<BattleData> GetBattleByIndex(int index, GameMode mode) const;
    std::shared_ptr<BattleData> GetNormalModeData(int index) const;
    std::shared_ptr<BattleData> GetCashModeData(int index) const;
    std::shared_ptr<BattleData> GetCoinModeData(int index) const;
    std::shared_ptr<BattleData> GetHeroShareModeData(int index) const;
    std::shared_ptr<BattleData> GetMagiRuneModeData(int index) const;
    std::shared_ptr<BattleData> GetDragonModeData(int index) const;

    // Null when nothing matches.
    const GameModeUIConfig* GetUIConfig(GameMode mode) const;
    const SpawnWaveConfig* GetSpawnConfig(int level) const;
    /// The first entry serves the levels that none lists.
    const DardDragonReward& GetDragonRaidReward(int level) const;

    // For authoring: generate stages up to `_maxConfig` and write them to the data folder.
    Task<> SaveDataNormal();
    Task<> SaveDataShareMode();

    std::vector<BattleNormalConfig> _normalModeData;
    Ref<TextAsset> _normalDataConfigFile;
    Ref<TextAsset> _CashDefendConfigFile;
    std::vector<BattleNormalConfig> _cashModeData;
    std::vector<BattleNormalConfig> _coinModeData;
    std::vector<BattleNormalConfig> _heroShareModeData;
    std::vector<BattleNormalConfig> _magicRuneData;
    std::vector<BattleNormalConfig> _dragonModeData;
    std::vector<WaveNomarlConfig> _normalWaveConfig;
    std::vector<WaveNomarlConfig> _cashModeWaveConfig;
    /// The rune dungeon and the raid draw from it too.
    std::vector<WaveNomarlConfig> _coinModeWaveConfig;
    std::vector<WaveNomarlConfig> _heroShareModeWaveConfig;
    std::vector<SpawnWaveConfig> _waveSpawnConfig;
    int _maxConfig = 20;
    std::vector<GameModeUIConfig> _modeUiConfig;
    std::vector<CurrencyReward> _baseReward;
    /// Paired with `_baseReward` by position.
    std::vector<CurrencyReward> _increasePerLvl;
    std::vector<DardDragonReward> _dardDragonRewardList;

private:
    Ref<Files> _files;
};

/// The name of a mode in the player's language.
std::string ModeTitle(const BattleDataMng& stages, GameMode mode);

} // namespace fh
