/*
 * Runs one battle at a time: it builds the arena of a mode from its template, loads a stage into
 * it, steps it each frame and changes modes behind a curtain. StartBattle is the common path, and
 * it clears the previous battle before it loads the next. Coroutines share _session: StartBattle
 * and FireBoss restart it, so older work that wakes from a wait can tell that it has been
 * overtaken. The old scenery outlives its arena until the next map stands.
 */
#include "game/battle/session/BattleSimulator.h"

#include "engine/assets/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/battle/GlobalConfig.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/CombatMessages.h"
#include "game/battle/combatants/Sides.h"
#include "game/battle/modes/NormalIdleBattle.h"
#include "game/battle/session/BattleHud.h"
#include "game/battle/session/ModeCurtain.h"
#include "game/data/BattleDataMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/PlayerAttribute.h"
#include "game/services/ZORTrackingMng.h"
#include "game/services/ads/AdsService.h"

namespace fh {

namespace {

/// By `GameMode`.
constexpr std::array kModeTemplates = {"BattleIdleNormalMode",    "BattleCashModeMode",  "BattleCoinModeMode",
                                       "BattleHeroShareModeMode", "BattleMagicRuneMode", "BattleDarkDragonMode"};
// The launch event goes out up to and including this launch count.
constexpr int kReportedLaunches = 7;
constexpr int kQuitDarkMs = 900;
/// Long enough to read where the army goes.
constexpr int kHomeCoveredMs = 400;
/// The curtain rises after this even when an arena never stands, so that a broken one is seen rather than hidden.
constexpr double kLongestArenaWaitSeconds = 3;
constexpr int kLoopMs = 1300;
constexpr int kFireBossMs = 1000;

const RegisterType<BattleSimulator, ZORBehaviour> kBattleSimulator("BattleSimulator");
const RegisterType<IdleBattleManager, ZORBehaviour> kIdleBattleManager("IdleBattleManager");

void KillAllEnemies() {
    const auto& members = Sides::Members(GlobalConfig::ENEMY_TAG);
    // The loop walks a copy, so a death that changes the side's members can't upset the iteration.
    for (const Ref<CharacterBase>& enemy : std::vector<Ref<CharacterBase>>(members.begin(), members.end())) {
        if (enemy)
            enemy->ForceDie();
    }
}

int WaveCount(const BattleData& stage) {
    return static_cast<int>(stage._waveConfigs.size());
}

/// How many seconds of a time limit one real second uses up.
int CountdownPace() {
    const float speed = GlobalConfig::BattleSpeed.Value();
    // The countdown ticks on the real clock, so a paused battle has to be held here. Any speed
    // other than 0 and 1 uses up two seconds a tick, 1.5 as much as 2.
    if (speed == 0)
        return 0;
    return speed == 1 ? 1 : 2;
}

} // namespace

void BattleSimulator::Describe(Type<BattleSimulator>& type) {
    type.Field("_battleRoot", &BattleSimulator::_battleRoot);
    type.Field("_battleUI", &BattleSimulator::_battleUI);
    type.Field("_quitGamemodeBtn", &BattleSimulator::_quitGamemodeBtn);
    type.Field("_fadeLayer", &BattleSimulator::_fadeLayer);
    type.Field("_LevelUpMenu", &BattleSimulator::_LevelUpMenu);
    type.Inject("_battleDataMng", &BattleSimulator::_battleDataMng);
    type.Inject("_userData", &BattleSimulator::_userData);
    type.Field("_fps", &BattleSimulator::_fps);
    type.Inject("_enemyAndReward", &BattleSimulator::_enemyAndReward);
    type.Inject("_tracking", &BattleSimulator::_tracking);
    type.Inject("_playerAttribute", &BattleSimulator::_playerAttribute);
    type.Inject("_adsService", &BattleSimulator::_adsService);
}

Task<> BattleSimulator::StartBattle(GameMode mode, int index, int wave) {
    // Restarting comes first, so that a start still waiting for its template gives up below
    // instead of building a second arena.
    const CancellationToken session = _session.Restart();
    CleanBattle();
    // Set before the load, so that whoever asks for the mode while the template is on its way
    // already gets the new one.
    _currentMode = mode;
    _currentBattleIndex = index;
    const Ref<GameObject> source =
        co_await Assets::LoadAsync<GameObject>(kModeTemplates.at(static_cast<std::size_t>(mode)));
    if (session.IsCancelled())
        co_return;

    _battle = Instantiate(*source, _battleRoot)->GetComponent<NormalIdleBattle>();
    _battle->OnBattleEnded().Add(this, std::bind_front(&BattleSimulator::onBattleEnded, this));
    const std::shared_ptr<BattleData> stage = _battleDataMng->GetBattleByIndex(index, mode);
    if (!stage)
        co_return;
    if (stage->_timer > 0)
        StartCountdown(stage->_timer);
    LoadBattle(stage, index, wave);
}

void BattleSimulator::LoadBattle(std::shared_ptr<BattleData> d, int index, int wave) {
    // The old subscription has to go before the new stage starts, or its first waves would reach a
    // display still set up for the previous stage. SetLoopBattle also comes through here to put
    // another stage into the standing arena.
    _battleWaveDispos.Dispose();
    _battle->Init(index, d);
    _battle->StartBattle(wave);
    _battleUI->StartStage(WaveCount(*d), _currentMode, _currentBattleIndex, Saturate(d->_timer));
    // Only now does the display know how many waves there are.
    _battleWaveDispos = _battle->WaveIndex().Subscribe(this, [this](int now) { _battleUI->StartWave(now); });
    Broker::Publish(ReviveAllPlayerCharacters{});
}

void BattleSimulator::CleanBattle() {
    _timerDispos.Dispose();
    // _battle is emptied before QuitBattle runs, so nothing called from there finds the arena that
    // is going away. The map is moved out before the arena is destroyed, which keeps a backdrop on
    // screen in between.
    if (const Ref<NormalIdleBattle> battle = std::exchange(_battle, nullptr)) {
        battle->QuitBattle();
        KeepScenery(battle->Map());
        // At once, or it would take the next mode's first wave for its own.
        DestroyImmediate(&battle->GetObject());
    }
    KillAllEnemies();
}

Task<> BattleSimulator::ChangeMode(GameMode mode, int index, int holdMs) {
    co_await _fadeLayer->Lower(JoinTitle(mode, index), JoinPicture(mode));
    // Loading counts toward both limits. With holdMs at 400 and an arena that stands after 150 ms,
    // 250 ms are still waited; after a load of more than three seconds there is no further wait.
    const double since = Time::Now(Clock::Real);
    co_await StartBattle(mode, index, 0);
    const double latest = since + kLongestArenaWaitSeconds;
    co_await WaitUntil([this, latest] { return IsArenaInPlace() || Time::Now(Clock::Real) >= latest; });
    const double heldMs = (Time::Now(Clock::Real) - since) * 1000;
    if (heldMs < holdMs)
        co_await Delay(Saturate(holdMs - heldMs), Clock::Real);
    co_await _fadeLayer->Raise();
}

bool BattleSimulator::IsBehindCurtain() const {
    return _fadeLayer && _fadeLayer->IsDown();
}

Task<> BattleSimulator::ForceQuitGameMode() {
    if (_currentMode == GameMode::NORMAL_MODE || _isQuitting)
        co_return;
    // The token is taken without a restart: if another battle starts while the curtain falls, this
    // quit leaves that battle alone.
    const CancellationToken session = _session.Token();
    _isQuitting = true;
    _timerDispos.Dispose();
    // CleanBattle calls QuitBattle again on the same arena, so it has to bear a second call.
    if (_battle)
        _battle->QuitBattle();

    const int highest = _userData->MasterData().HeigestState().Value();
    co_await _fadeLayer->Lower(JoinTitle(GameMode::NORMAL_MODE, highest), JoinPicture(GameMode::NORMAL_MODE));
    if (!session.IsCancelled())
        CleanBattle();
    co_await Delay(kQuitDarkMs, Clock::Real);
    // CleanBattle leaves _currentMode as it was, so GoHome still sees a side mode and goes on. The
    // curtain is raised and the flag cleared even when the quit was overtaken; otherwise the
    // screen would stay covered and later quits would be ignored.
    if (!session.IsCancelled())
        co_await GoHome();
    co_await _fadeLayer->Raise();
    _isQuitting = false;
}

void BattleSimulator::CloseGameMode() {
    if (_currentMode != GameMode::NORMAL_MODE)
        ChangeMode(GameMode::NORMAL_MODE, _userData->MasterData().HeigestState().Value(), kHomeCoveredMs);
}

Task<> BattleSimulator::GoHome() {
    // No extra hold is asked for, since ForceQuitGameMode has already kept the screen dark for its
    // own time.
    if (_currentMode != GameMode::NORMAL_MODE)
        co_await ChangeMode(GameMode::NORMAL_MODE, _userData->MasterData().HeigestState().Value(), 0);
}

void BattleSimulator::NextBattle() {
    StartBattle(_currentMode, _currentBattleIndex + 1, 0);
}

void BattleSimulator::RestartCurrentBattle() {
    StartBattle(_currentMode, 0, 0);
}

Task<> BattleSimulator::SetLoopBattle(int waveIndex) {
    co_await Delay(kLoopMs, Clock::Real, _session.Token());
    // The mode may have changed or the arena gone during the wait.
    if (_currentMode != GameMode::NORMAL_MODE || !_battle)
        co_return;
    _battleUI->ShowFadeImage();
    KillAllEnemies();
    Broker::Publish(ReviveAllPlayerCharacters{});

    // On the first stage, or at the last wave, the army stays in the stage and loops one wave
    // earlier: wave index 4 of 5 waves gives 3, and wave 0 stays at 0. From any other wave it
    // drops back a stage and loops at that stage's first wave, so wave 2 of stage 7 leads to wave
    // 0 of stage 6.
    if (_currentBattleIndex == 0 || waveIndex + 1 == WaveCount(*_battle->BattleData())) {
        _battle->SetLoopAt(std::max(waveIndex - 1, 0));
    } else {
        --_currentBattleIndex;
        LoadBattle(_battleDataMng->GetBattleByIndex(_currentBattleIndex, _currentMode), _currentBattleIndex, 0);
        _battle->SetLoopAt(0);
    }
    // Recorded after the step back, so it names the stage that loops. FireBoss does nothing until
    // this is set.
    _normalModeLoopAt = _currentBattleIndex;
    _battleUI->SetLoop(true);
}

Task<> BattleSimulator::FireBoss() {
    if (_normalModeLoopAt == kNotLooping || _isFiringBoss || _currentMode != GameMode::NORMAL_MODE)
        co_return;
    // Clears the field at once and starts the boss after a pause. The restart overtakes a start or
    // loop still pending, which could otherwise fill the field during the pause.
    const CancellationToken session = _session.Restart();
    _isFiringBoss = true;
    _battleUI->ShowFadeImage();
    CleanBattle();
    Broker::Publish(ReviveAllPlayerCharacters{});
    co_await Delay(kFireBossMs, Clock::Real);
    // Cleared before the session check, so that an overtaken call doesn't block the next one.
    _isFiringBoss = false;
    if (session.IsCancelled())
        co_return;

    // The boss is the last wave, so a stage of 5 waves starts at index 4.
    const int bossWave = WaveCount(*_battleDataMng->GetBattleByIndex(_currentBattleIndex, _currentMode)) - 1;
    StartBattle(GameMode::NORMAL_MODE, _currentBattleIndex, bossWave);
    _battleUI->SetLoop(false);
    _normalModeLoopAt = kNotLooping;
}

void BattleSimulator::OnDependenciesReady() {
    _quitGamemodeBtn->onClick.Add(this, [this] { ForceQuitGameMode(); });
    const MasterData& data = _userData->MasterData();
    StartBattle(GameMode::NORMAL_MODE, data.HeigestState().Value(), 0);
    if (data._GameSesion <= kReportedLaunches)
        _tracking->SendEvent(fmt::format("GameSesion_{}", data._GameSesion));
    LocalContext().Register<BattleSimulator>(this);
}

void BattleSimulator::Update() {
    if (_battle)
        _battle->DoUpdate(Time::Delta() * GlobalConfig::BattleSpeed.Value());
    // The old scenery goes only when the new arena has its map, so the field is never bare between
    // two battles.
    if (_leftScenery && _battle && _battle->Map())
        Destroy(_leftScenery);
    if (_fps)
        _fps->SetText(std::to_string(Saturate(1 / Time::Delta())));
}

void BattleSimulator::StartCountdown(float seconds) {
    _battleUI->ActiveTimer(Saturate(seconds));
    // The first tick only shows the full time.
    const auto tick = [this, left = seconds, isFirst = true]() mutable {
        // A limit of 30 seconds at double speed shows 30, 28 and so on, and ends on the sixteenth
        // tick. An odd limit can fall below 0, which is shown as 0.
        if (!std::exchange(isFirst, false))
            left -= static_cast<float>(CountdownPace());
        _battleUI->SetTimer(Saturate(std::max(left, 0.0f)));
        if (left > 0)
            return;
        _timerDispos.Dispose();
        ShowDefeat();
        ForceQuitGameMode();
    };
    _timerDispos = Every(this, 1, tick, Clock::Real);
}

bool BattleSimulator::IsArenaInPlace() const {
    // The old scenery must be gone as well, or the curtain would rise on two maps at once.
    return _battle && _battle->Map() && !_leftScenery;
}

// Stage numbers count from 1 on screen, so index 4 of the normal mode reads "Stage - 5".
std::string BattleSimulator::JoinTitle(GameMode mode, int index) const {
    // As the display over the battle names them.
    if (mode == GameMode::NORMAL_MODE)
        return fmt::format("Stage - {}", index + 1);
    if (mode == GameMode::DARK_DRAGON_MODOE)
        return ModeTitle(*_battleDataMng, mode);
    return fmt::format("{} - {}", ModeTitle(*_battleDataMng, mode), index + 1);
}

Ref<Sprite> BattleSimulator::JoinPicture(GameMode mode) const {
    const GameModeUIConfig* config = _battleDataMng->GetUIConfig(mode);
    // A mode without a display config gets a curtain with no picture.
    return config ? config->_bgSprite : nullptr;
}

void BattleSimulator::KeepScenery(Ref<GameObject> map) {
    // Without a new map the scenery already kept stays, so clearing twice in a row doesn't empty
    // the view.
    if (!map)
        return;
    // One leftover is kept at a time, and the earlier one is destroyed here. The new one moves to
    // _battleRoot so that it isn't destroyed along with its arena.
    Destroy(std::exchange(_leftScenery, map));
    map->GetTransform().SetParent(_battleRoot);
}

void IdleBattleManager::Describe(Type<IdleBattleManager>& type) {
    type.Field("_hero", &IdleBattleManager::_hero);
}

} // namespace fh
