#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/battle/BattleMessages.h"
#include "game/data/StageConfig.h"

namespace fh {

class AdsService;
class BattleDataMng;
class BattleHud;
class Button;
class CharacterBase;
class EnemyPowerMng;
class Label;
class ModeCurtain;
class NormalIdleBattle;
class PlayerAttribute;
class PlayerProfile;
class Sprite;
class ZORTrackingMng;

/// Owns the one battle that runs at any time: it starts it, steps it, and decides what follows a win or a defeat.
class BattleSimulator : public ZORBehaviour {
public:
    static void Describe(Type<BattleSimulator>& type);

    GameMode CurrentMode() const { return _currentMode; }
    /// None between a clean-up and the next start.
    Ref<NormalIdleBattle> Battle() const { return _battle; }

    /// Replaces whatever battle runs. `index` and `wave` count from 0.
    Task<> StartBattle(GameMode mode, int index, int wave);
    /// Hands a stage to the running mode.
    void LoadBattle(std::shared_ptr<BattleData> d, int index, int wave);
    /// Ends the battle without a result, and removes its enemies.
    void CleanBattle();
    /// Starts another mode's battle behind the curtain, which rises once the arena stands and `holdMs` have passed
    /// since the start.
    Task<> ChangeMode(GameMode mode, int index, int holdMs);
    /// Whether the curtain of a change of mode hides the battle.
    bool IsBehindCurtain() const;
    /// Leaves a side mode behind the curtain, with nothing won.
    Task<> ForceQuitGameMode();
    /// From a side mode, goes back to the highest normal stage.
    void CloseGameMode();
    void NextBattle();
    /// At the mode's first stage.
    void RestartCurrentBattle();
    /// After a lost normal stage, falls back to a wave that the army can farm.
    Task<> SetLoopBattle(int waveIndex);
    /// Leaves the loop for the stage's boss wave.
    Task<> FireBoss();
    void onBattleEnded(const std::optional<BattleReward>& reward, bool isWin, int waveIndex, GameMode mode);

    void OnDependenciesReady() override;
    void Update() override;

private:
    static constexpr int kNotLooping = -1;

    void StartCountdown(float seconds);
    /// The current mode's arena stands, and nothing of the last one is left.
    bool IsArenaInPlace() const;
    std::string JoinTitle(GameMode mode, int index) const;
    Ref<Sprite> JoinPicture(GameMode mode) const;
    /// Back to the highest normal stage, while the curtain is down already.
    Task<> GoHome();
    void KeepScenery(Ref<GameObject> map);

    // What follows a battle.
    void OnStageWon();
    void PayFirstWin();
    void OnStageLost(int waveIndex);
    void RecordDungeonWin();
    Task<> OnDungeonWon();
    Task<> OnDungeonLost(int waveIndex);
    Task<> OnRaidEnded();
    void ShowDefeat();

    Ref<Transform> _battleRoot;
    Ref<BattleHud> _battleUI;
    Ref<Button> _quitGamemodeBtn;
    /// Hides every change of mode.
    Ref<ModeCurtain> _fadeLayer;
    Ref<GameObject> _LevelUpMenu;
    Ref<Label> _fps;
    Ref<BattleDataMng> _battleDataMng;
    Ref<PlayerProfile> _userData;
    Ref<EnemyPowerMng> _enemyAndReward;
    Ref<ZORTrackingMng> _tracking;
    Ref<PlayerAttribute> _playerAttribute;
    Ref<AdsService> _adsService;

    Ref<NormalIdleBattle> _battle;
    GameMode _currentMode = GameMode::NORMAL_MODE;
    int _currentBattleIndex = 0;
    int _normalModeLoopAt = kNotLooping;
    ScopedSubscription _battleWaveDispos;
    ScopedSubscription _timerDispos;
    /// Restarted with each battle, so that a delayed step can tell that its own is history.
    CancellationSource _session;
    /// The last battle's map, which stays on view until the next has one.
    Ref<GameObject> _leftScenery;
    bool _isQuitting = false;
    bool _isFiringBoss = false;
};

/// Holds a scene's hero.
class IdleBattleManager : public ZORBehaviour {
public:
    static void Describe(Type<IdleBattleManager>& type);

    Ref<CharacterBase> Hero() const { return _hero; }

private:
    Ref<CharacterBase> _hero;
};

} // namespace fh
