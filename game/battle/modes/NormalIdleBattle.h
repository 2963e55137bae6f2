#pragma once

#include "game/battle/modes/EnemyPowerMng.h"
#include "game/battle/modes/IBattleMode.h"

namespace fh {

class CoinFlyEffectManager;
struct EnemyDieEvent;
class EnemySpawner;
class MainCharacterSpawner;
class PlayerProfile;
class Preferences;

/// Runs a stage's waves in order, for every mode: it spawns, counts the kills and reports the win or the defeat.
class NormalIdleBattle : public ZORBehaviour, public IBattleMode {
public:
    static void Describe(Type<NormalIdleBattle>& type);

    EndSignal& OnBattleEnded() override { return _OnBattleEnded; }
    void Init(int index, std::shared_ptr<fh::BattleData> data) override;
    void StartBattle(int wave) override;
    void QuitBattle() override;
    const Cell<int>& WaveIndex() const override { return _waveIndex; }
    int BattleIndex() const override { return _battleIndex; }
    std::shared_ptr<fh::BattleData> BattleData() const override { return _data; }
    void OnBattleFailured() override;
    void SetLoopAt(int wave) override;
    void DoUpdate(float deltaTime) override;

    virtual Task<> MoveEnvironment();
    /// Clears the wave when no enemy is left to fight.
    void CheckStuckBattle();

    /// The stage's map, or the mode's arena.
    Ref<GameObject> Map() const { return _map; }

protected:
    void ZORAwake() override { InitDataAndEvent(); }
    void OnDependenciesReady() override;
    void ZOROnDestroy() override { _cancelToken.Cancel(); }
    void Validate(ContentCheck& check) const override;

    virtual void InitDataAndEvent();
    virtual Task<> StartWave(int wave);
    virtual Task<> WaveEnded(bool isWin);
    virtual void InitWave(const WaveConfig& config);
    virtual void OnBattleWon();

    /// Ends the battle if a wave runs and nobody of the player's side is left.
    void CheckDefeat();

    Ref<PlayerProfile> _userData;
    Ref<EnemySpawner> _enemySpawner;
    WaveConfig _currentWave;
    EnemyConfigAtlevel _enemyBonusByLevel;
    CancellationSource _cancelToken;
    float _battleTime = 0;
    bool isWaveStarted = false;

private:
    Ref<Preferences> _preferences;
    void CaculateEnemyBonus();
    Task<> LoadMap();
    void PlaceHero();
    void WatchFirstTutorial();
    void SpawnDueEnemies();
    void OnEnemyDied(const EnemyDieEvent& death);
    void StopWave();
    int LastWave() const { return static_cast<int>(_data->_waveConfigs.size()) - 1; }

    Ref<CoinFlyEffectManager> coinFlyEffectManager;
    Ref<EnemyPowerMng> _enemyPowerMng;
    Ref<MainCharacterSpawner> _heroSpawner;
    bool _SetTroopMoveable = true;
    Ref<Transform> _heroPos;
    std::vector<std::string> _allMap;
    int _numOfStageChangeMap = 5;
    Ref<GameObject> _map;

    std::shared_ptr<fh::BattleData> _data;
    int _battleIndex = 0;
    Cell<int> _waveIndex;
    std::vector<bool> _listForChecktEnemySpawned;
    /// Kills and defeats are being watched.
    bool _isBattleStarted = false;
    int _enemyDieCount = 0;
    int _totalEnemyInWave = 0;
    std::optional<int> _loopWave;
    EndSignal _OnBattleEnded;
    BattleReward _finalReward;
    bool _ready = false;
    bool _isFirstTutCompleted = false;
    /// What one enemy pays; 0 outside the normal mode.
    std::uint64_t _EnemyCoin = 0;
    /// The map that is shown or on its way.
    std::string _mapKey;
};

/// A mode whose battlefield stands still.
class DefendBattleMode : public NormalIdleBattle {
public:
    Task<> MoveEnvironment() override;
};

} // namespace fh
