/*
 * Drives a stage from its first wave to the end signal. Init sets the stage and StartBattle begins
 * a wave; InitWave announces it, and the handler for that message resets the kill count. DoUpdate
 * then spawns enemies as their time comes, OnEnemyDied counts them, and WaveEnded moves on to the
 * next wave or to OnBattleWon. Init and StartBattle may run before the dependencies are there;
 * _ready records this, and OnDependenciesReady makes up for the skipped steps.
 */
#include "game/battle/modes/NormalIdleBattle.h"

#include "engine/assets/ContentCheck.h"
#include "engine/core/Math.h"
#include "game/battle/BattleMessages.h"
#include "game/battle/GlobalConfig.h"
#include "game/battle/combatants/CombatMessages.h"
#include "game/battle/combatants/Sides.h"
#include "game/battle/formation/MainCharacterSpawner.h"
#include "game/battle/modes/EnemySpawner.h"
#include "game/battle/presentation/CoinFlyEffectManager.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/QuestProgressEvent.h"
#include "game/progression/TutorialChanged.h"
#include "platform/Platform.h"
#include "platform/storage/Preferences.h"

namespace fh {

namespace {

constexpr std::string_view kFirstTutorialKey = "_isFirstTutCompleted";
constexpr int kMapCount = 4;
constexpr int kNextWaveMs = 500;
constexpr int kVictoryMs = 1300;
constexpr int kStandStillMs = 100;
constexpr std::uint64_t kBossCoinFactor = 10;
/// The reward of a death that is no kill of the wave.
constexpr float kNoKill = -1;

const RegisterType<NormalIdleBattle, ZORBehaviour> kNormalIdleBattle("NormalIdleBattle");
const RegisterType<DefendBattleMode, NormalIdleBattle> kDefendBattleMode("DefendBattleMode");

} // namespace

void NormalIdleBattle::Describe(Type<NormalIdleBattle>& type) {
    type.Inject("_preferences", &NormalIdleBattle::_preferences);
    type.Inject("coinFlyEffectManager", &NormalIdleBattle::coinFlyEffectManager);
    type.Inject("_enemyPowerMng", &NormalIdleBattle::_enemyPowerMng);
    type.Inject("_userData", &NormalIdleBattle::_userData);
    type.Inject("_heroSpawner", &NormalIdleBattle::_heroSpawner);
    type.Field("_enemySpawner", &NormalIdleBattle::_enemySpawner);
    type.Field("_SetTroopMoveable", &NormalIdleBattle::_SetTroopMoveable);
    type.Field("_heroPos", &NormalIdleBattle::_heroPos);
    type.Field("_allMap", &NormalIdleBattle::_allMap);
    type.Field("_numOfStageChangeMap", &NormalIdleBattle::_numOfStageChangeMap);
    type.Field("_map", &NormalIdleBattle::_map);
}

void NormalIdleBattle::Init(int index, std::shared_ptr<fh::BattleData> data) {
    _data = std::move(data);
    _battleIndex = index;
    _loopWave.reset();
    if (_data->_mode == GameMode::NORMAL_MODE)
        LoadMap();
    // Before the dependencies arrive there is no _enemyPowerMng to ask; OnDependenciesReady does
    // the calculation then.
    if (_ready)
        CaculateEnemyBonus();
}

void NormalIdleBattle::StartBattle(int wave) {
    if (_ready)
        PlaceHero();
    _isBattleStarted = true;
    // Ends waits left from an earlier battle, such as the pause in WaveEnded. It has to precede
    // StartWave, because an override like DardDragonMode's takes a token there and would lose its
    // own wait.
    _cancelToken.Restart();
    StartWave(wave);
    Broker::Publish(BattleStaredEvent{_battleIndex, _data->_mode});
}

void NormalIdleBattle::QuitBattle() {
    _cancelToken.Cancel();
    // Nothing here sets this back, so the spawner stays closed after a quit.
    _enemySpawner->_BattleQuited = true;
    StopWave();
}

void NormalIdleBattle::OnBattleFailured() {
    // Stops first, so that a further CheckDefeat cannot report the same defeat twice, and so that
    // a battle started by a listener is not stopped afterwards.
    StopWave();
    _OnBattleEnded.Invoke(_data->_reward, false, _waveIndex.Value(), _data->_mode);
}

void NormalIdleBattle::SetLoopAt(int wave) {
    _loopWave = wave;
    StartWave(wave);
}

void NormalIdleBattle::DoUpdate(float deltaTime) {
    CheckDefeat();
    // The clock stands still until the first tutorial is completed, so no enemy comes due before
    // that.
    if (!isWaveStarted || !_ready || !_isFirstTutCompleted)
        return;
    _battleTime += deltaTime;
    SpawnDueEnemies();
}

Task<> NormalIdleBattle::MoveEnvironment() {
    Log::Debug("----------MoveEnvironment");
    return {};
}

void NormalIdleBattle::CheckStuckBattle() {
    if (!_isBattleStarted || Sides::HasTargetable(GlobalConfig::ENEMY_TAG))
        return;
    // The flag falls after the call, which relies on WaveEnded pausing before it starts another
    // wave; without the pause, the new wave's flag would be cleared here.
    WaveEnded(true);
    _isBattleStarted = false;
}

void NormalIdleBattle::OnDependenciesReady() {
    if (_data && _battleIndex >= 0)
        CaculateEnemyBonus();
    // At launch the first battle starts before there is a hero.
    if (_isBattleStarted)
        PlaceHero();
    WatchFirstTutorial();
    _ready = true;
}

void NormalIdleBattle::Validate(ContentCheck& check) const {
    check.Require(static_cast<bool>(_enemySpawner), "a mode needs an _enemySpawner");
    check.Require(_map || (std::ssize(_allMap) >= kMapCount && _numOfStageChangeMap >= 1),
                  "a mode needs a _map, or four in _allMap");
    for (const std::string& map : _allMap)
        check.RequireAsset<GameObject>(map);
}

void NormalIdleBattle::InitDataAndEvent() {
    Broker::Subscribe<EnemyDieEvent>(this, [this](const EnemyDieEvent& death) { OnEnemyDied(death); });
    Broker::Subscribe<ChatacterDeadOrSpawn>(this, [this](const ChatacterDeadOrSpawn& message) {
        if (message.isDead)
            CheckDefeat();
    });
    // The kill count and its target are set here and not in InitWave, so a wave cannot be counted
    // without this subscription.
    Broker::Subscribe<WaveStaredEvent>(this, [this](const WaveStaredEvent& wave) {
        _isBattleStarted = true;
        _enemyDieCount = 0;
        _totalEnemyInWave = wave._totalEnemy;
    });
}

Task<> NormalIdleBattle::StartWave(int wave) {
    // With five waves, 9 becomes 4 and -1 becomes 0. A stage without waves also gives 0, and `at`
    // then throws.
    _waveIndex.Set(std::max(std::min(wave, LastWave()), 0));
    InitWave(_data->_waveConfigs.at(AsIndex(_waveIndex.Value())));
    return {};
}

Task<> NormalIdleBattle::WaveEnded(bool /*isWin*/) {
    if (_waveIndex.Value() >= LastWave()) {
        co_await FixedDelay(kVictoryMs, _cancelToken.Token());
        OnBattleWon();
        co_return;
    }
    co_await FixedDelay(kNextWaveMs, _cancelToken.Token());
    // After wave 2 this starts wave 3, or the loop wave if one is set. The qualified call bypasses
    // overrides, so a derived StartWave runs for StartBattle and SetLoopAt but not here.
    NormalIdleBattle::StartWave(_loopWave.value_or(_waveIndex.Value() + 1));
}

void NormalIdleBattle::InitWave(const WaveConfig& config) {
    // Enemies of the previous wave that are still loading must not turn up in this one.
    _enemySpawner->AbandonSpawns();
    // A copy, so the running wave does not depend on _data, which Init replaces.
    _currentWave = config;
    _listForChecktEnemySpawned.assign(config._enemySpawnList.size(), false);
    _battleTime = 0;
    Broker::Publish(WaveStaredEvent{static_cast<int>(config._enemySpawnList.size()), 1, _SetTroopMoveable});
    isWaveStarted = true;
    _isBattleStarted = true;
}

void NormalIdleBattle::OnBattleWon() {
    // Copies, since a listener hands this object the next stage.
    _OnBattleEnded.Invoke(std::optional(_data->_reward), true, int{_waveIndex.Value()}, GameMode{_data->_mode});
}

void NormalIdleBattle::CheckDefeat() {
    // Before _ready there may be no hero yet, and an empty side would count as a defeat at launch.
    // In the pause after a cleared wave _isBattleStarted is false, so no defeat is reported then.
    if (_ready && _isBattleStarted && !Sides::HasTargetable(GlobalConfig::PLAYER_TAG))
        OnBattleFailured();
}

void NormalIdleBattle::CaculateEnemyBonus() {
    _enemyBonusByLevel = _enemyPowerMng->GetConfigAtLevel(_battleIndex, _data->_mode);
    // The pointer needs no check: for a mode without an entry the line above has already thrown.
    _finalReward = _enemyBonusByLevel.Scale(*_enemyPowerMng->GetBaseRewardByMode(_data->_mode));
    if (_data->_mode == GameMode::NORMAL_MODE)
        _EnemyCoin = _finalReward._CurrencyReward.At(CurrencyType::Coin);
}

Task<> NormalIdleBattle::LoadMap() {
    // At five stages per map, stages 0 to 4 show the first, 5 to 9 the second, and 20 starts again
    // with the first. The lower bound of 1 prevents a division by zero.
    const std::string key = _allMap.at(AsIndex(_battleIndex / std::max(_numOfStageChangeMap, 1) % kMapCount));
    // The key is stored before loading, so another stage on the same map does not load it again.
    if (std::exchange(_mapKey, key) == key)
        co_return;
    const Ref<GameObject> source = co_await Assets::LoadAsync<GameObject>(key);
    if (!source)
        co_return;
    // The old map goes once the new one has loaded, so a failed load leaves it standing.
    Destroy(_map);
    _map = Instantiate(*source, &GetTransform());
}

void NormalIdleBattle::PlaceHero() {
    if (_heroPos)
        _heroSpawner->SetHeroPos(_heroPos->GetPosition());
}

void NormalIdleBattle::WatchFirstTutorial() {
    const auto complete = [this] {
        _isFirstTutCompleted = true;
        _preferences->SetInt(kFirstTutorialKey, 1);
    };
    _isFirstTutCompleted = _preferences->GetInt(kFirstTutorialKey) == 1;
    // A player past the first session counts as having finished the tutorial, even without the
    // stored mark.
    if (!_isFirstTutCompleted && _userData->MasterData()._GameSesion > 1)
        complete();
    Broker::Subscribe<TutorialChanged>(this, [complete](const TutorialChanged& chapter) {
        if (!chapter._isStart)
            complete();
    });
}

void NormalIdleBattle::SpawnDueEnemies() {
    for (std::size_t i = 0; i < _currentWave._enemySpawnList.size(); ++i) {
        const EnemySpawConfig& entry = _currentWave._enemySpawnList[i];
        // Each entry has its own mark, so the list need not be sorted by time, and a long frame
        // can release several enemies at once.
        if (entry.time > _battleTime || _listForChecktEnemySpawned[i])
            continue;
        std::uint64_t coins = _enemyPowerMng->WithGoldBonus(_EnemyCoin);
        if (_currentWave._isBoss)
            coins = std::min(coins, std::numeric_limits<std::uint64_t>::max() / kBossCoinFactor) * kBossCoinFactor;
        _enemySpawner->SpawnEnemy(entry.enemyID, _enemyBonusByLevel, coins, _currentWave._isBoss);
        _listForChecktEnemySpawned[i] = true;
    }
}

void NormalIdleBattle::OnEnemyDied(const EnemyDieEvent& death) {
    if (!_isBattleStarted || !_ready)
        return;
    if (death.Reward > 0) {
        coinFlyEffectManager->Spawn(death.Reward, death.Position, CoinFlyLayer::CoinFly_Layer_Battle,
                                    CurrencyType::Coin);
        _userData->MasterData()._currencyData.AddCurrency(CurrencyType::Coin, std::trunc(death.Reward));
    }
    // A reward of 0 pays no coins but is still a kill, which modes without enemy coins depend on.
    // A reward of -1 neither pays nor counts.
    if (death.Reward != kNoKill) {
        Broker::Publish(QuestProgressEvent{QuestTriggerType::Kill_Enemy, 1});
        ++_enemyDieCount;
    }
    if (_enemyDieCount >= _totalEnemyInWave) {
        WaveEnded(true);
        // Deaths during the pause before the next wave are now ignored, so the wave cannot end
        // twice.
        _isBattleStarted = false;
    }
}

void NormalIdleBattle::StopWave() {
    _enemySpawner->AbandonSpawns();
    isWaveStarted = false;
    _isBattleStarted = false;
    _battleTime = 0;
}

// Whoever awaits this goes on after 100 ms, whereas the base version is finished at once.
Task<> DefendBattleMode::MoveEnvironment() {
    Broker::Publish(OnBattleMove{false});
    co_await Delay(kStandStillMs);
}

} // namespace fh
