// The part of `BattleSimulator` that follows a battle: progress, rewards, reports and screens.

#include "framework/screens/UIModalManager.h"
#include "game/battle/modes/NormalIdleBattle.h"
#include "game/battle/session/BattleHud.h"
#include "game/battle/session/BattleSimulator.h"
#include "game/battle/session/ModeCurtain.h"
#include "game/data/BattleDataMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/PlayerAttribute.h"
#include "game/progression/QuestProgressEvent.h"
#include "game/services/ZORTrackingMng.h"
#include "game/services/ads/AdsService.h"

namespace fh {

namespace {

constexpr int kStagesAlwaysReported = 12;
constexpr int kLaterStagesReportedEvery = 4;
constexpr int kRewardMs = 1000;
constexpr int kInterstitialMs = 650;
constexpr int kDungeonDefeatMs = 1500;
constexpr int kRaidLingerMs = 1900;
constexpr int kRaidFadeMs = 1000;

/// What a win in one dungeon spends and counts toward.
struct DungeonRules {
    QuestTriggerType firstWin;
    CurrencyType key;
    QuestTriggerType fight;
};

// A mode without a case of its own falls to `default`, so a new dungeon needs a case here, or its
// wins would spend `Key_MagicRune`.
DungeonRules RulesOf(GameMode dungeon) {
    using enum QuestTriggerType;
    switch (dungeon) {
    case GameMode::CASH_DUNGEON_MODE:
        return {Win_Cash_Dungeon, CurrencyType::Key_CashMode, Fight_DungeonCash_XTimes};
    case GameMode::COIN_DUNGEON_MODE:
        return {Win_Coin_Dungeon, CurrencyType::Key_CoinMode, Fight_DungeonCoin_XTimes};
    case GameMode::HERO_SHARE_DUNGEON_MODE:
        return {Win_Shared_Dungeon, CurrencyType::Key_ShareMode, Fight_DungeonShare_XTimes};
    default:
        return {Win_MageRune_Dungeon, CurrencyType::Key_MagicRune, Fight_DungeonMageRune_XTimes};
    }
}

void Grant(MasterData& data, CurrencyType currency, std::uint64_t amount) {
    data._currencyData.AddCurrency(currency, static_cast<float>(amount));
}

void ReportDungeonWin(ZORTrackingMng& tracking, GameMode mode, int stage) {
    tracking.SendEvent(fmt::format("Win_Dungeon_{}", NameOf(mode)),
                       {{"Stage", std::to_string(stage)}, {"Mode", NameOf(mode)}});
}

} // namespace

// The reward passed in goes unread, because the stage and dungeon paths work theirs out from the
// stage index. A result whose mode is not the running one changes nothing beyond the log. The raid
// ends the same way for win and defeat, so `isWin` has no effect there.
void BattleSimulator::onBattleEnded(const std::optional<BattleReward>& /*reward*/, bool isWin, int waveIndex,
                                    GameMode mode) {
    if (mode != _currentMode)
        return Log::Error("Wrong mode, pls check !!!!!!");
    if (mode == GameMode::NORMAL_MODE)
        return isWin ? OnStageWon() : OnStageLost(waveIndex);

    _timerDispos.Dispose();
    if (mode == GameMode::DARK_DRAGON_MODOE)
        OnRaidEnded();
    else if (isWin)
        OnDungeonWon();
    else
        OnDungeonLost(waveIndex);
}

void BattleSimulator::OnStageWon() {
    const Cell<int> highest = _userData->MasterData().HeigestState();
    // The index moves on first, so `reached` is the stage that comes next. Winning index 7 with a
    // highest of 7 gives 8, a first win. Winning index 4 with a highest of 7 gives 5, which pays
    // no first win and jumps to 7.
    const int reached = ++_currentBattleIndex;
    if (reached > highest.Value()) {
        highest.Set(reached);
        Broker::Publish(QuestProgressEvent{QuestTriggerType::Win_Stage, 1});
        PayFirstWin();
        // Values 1 to 12 are each reported, then 16, 20, 24 and so on.
        if (reached <= kStagesAlwaysReported || reached % kLaterStagesReportedEvery == 0)
            _tracking->SendEvent(fmt::format("Win_Stage_{}", reached), {{"Stage", std::to_string(reached)}});
    } else {
        _currentBattleIndex = highest.Value();
    }
    Broker::Publish(QuestProgressEvent{QuestTriggerType::Fight_Stage_XTimes, 1});
    _battleUI->ShowFadeImage();
    LoadBattle(_battleDataMng->GetBattleByIndex(_currentBattleIndex, _currentMode), _currentBattleIndex, 0);
}

void BattleSimulator::PayFirstWin() {
    // `OnStageWon` has raised the index already, so the stage just won lies one below it.
    const int wonStage = _currentBattleIndex - 1;
    const float bonusPercent = _playerAttribute->BoostAttribute()._goldBonus;
    std::vector<CurrencyReward> rewards = _battleDataMng->_baseReward;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        std::uint64_t& amount = rewards[i]._value;
        // `_increasePerLvl` must run parallel to `_baseReward`, entry for entry. A base of 100
        // with 10 per level at won stage 5 makes 150, and a bonus of 20 percent is taken from that
        // sum, so 180 is paid. The clamp at 0 keeps a negative stage from becoming a huge unsigned
        // factor.
        amount += _battleDataMng->_increasePerLvl.at(i)._value * static_cast<std::uint64_t>(std::max(wonStage, 0));
        amount += Saturate<std::uint64_t>(bonusPercent * static_cast<float>(amount) / 100);
        Grant(_userData->MasterData(), rewards[i]._type, amount);
    }
    _LevelUpMenu->GetComponent<StageWinView>()->Show(rewards, wonStage);
}

void BattleSimulator::OnStageLost(int waveIndex) {
    // An open modal holds back the defeat screen, but not the report or the loop below.
    if (!UIModalManager::Top()) {
        ShowDefeat();
        Log::Debug("Failed at wave {}", waveIndex);
    }
    _tracking->SendEvent(fmt::format("Fail_Stage_{}", _currentBattleIndex));
    SetLoopBattle(waveIndex);
}

void BattleSimulator::RecordDungeonWin() {
    MasterData& data = _userData->MasterData();
    const DungeonRules rules = RulesOf(_currentMode);
    // Winning a stage below the highest skips this block, yet still spends a key if there is one
    // and counts as a fight.
    if (_currentBattleIndex >= data.HeigestGameMode()[_currentMode].Value()) {
        data.UpdateGameModeStage(_currentMode);
        ReportDungeonWin(*_tracking, _currentMode, _currentBattleIndex);
        Broker::Publish(QuestProgressEvent{rules.firstWin, 1});
    }
    // One who entered by an advertisement holds no key.
    if (data._currencyData.GetCurrencyByType(rules.key).Value() >= 1)
        data._currencyData.AddCurrency(rules.key, -1);
    Broker::Publish(QuestProgressEvent{rules.fight, 1});
}

Task<> BattleSimulator::OnDungeonWon() {
    const CancellationToken session = _session.Token();
    // Wraps a step for the reward screen, which may call it long after the win. The step runs if
    // the simulator still exists and the session is the one that was won; otherwise a late press
    // would act on the battle that replaced it.
    const auto whileCurrent = [session, self = Ref<BattleSimulator>(this)](void (BattleSimulator::*step)()) {
        return [=] {
            if (self && !session.IsCancelled())
                (*self.*step)();
        };
    };
    RecordDungeonWin();
    const auto result = std::make_shared<RewardUIData>();
    result->_battleIndex = _currentBattleIndex;
    result->_reward = _enemyAndReward->GetRewardAtLevel(_currentBattleIndex, _currentMode);
    result->_mode = _currentMode;
    result->_isWin = true;
    result->_closeEvent = whileCurrent(&BattleSimulator::CloseGameMode);
    result->_restartEvent = whileCurrent(&BattleSimulator::RestartCurrentBattle);
    result->_nextBattleEvent = whileCurrent(&BattleSimulator::NextBattle);
    _adsService->PlayInterstitialIfDue(kInterstitialMs);

    co_await Delay(kRewardMs, Clock::Real);
    // The grant does not depend on the session, so the winnings are paid even if another battle
    // began during the wait. The clean-up below does, because it would end that newer battle.
    for (const auto& [currency, amount] : result->_reward._CurrencyReward)
        Grant(_userData->MasterData(), currency, amount);
    if (!session.IsCancelled())
        CleanBattle();
    _battleUI->ShowDungeonReward(result);
}

Task<> BattleSimulator::OnDungeonLost(int waveIndex) {
    ShowDefeat();
    Log::Debug("Failed at wave {}", waveIndex);
    CleanBattle();
    co_await Delay(kDungeonDefeatMs, Clock::Real, _session.Token());
    CloseGameMode();
}

Task<> BattleSimulator::OnRaidEnded() {
    const CancellationToken session = _session.Token();
    ReportDungeonWin(*_tracking, _currentMode, 1);
    co_await Delay(kRaidLingerMs, Clock::Real, session);
    const double since = Time::Now(Clock::Real);
    const int highest = _userData->MasterData().HeigestState().Value();
    co_await _fadeLayer->Lower(JoinTitle(GameMode::NORMAL_MODE, highest), JoinPicture(GameMode::NORMAL_MODE));
    // Once the curtain is down, the session is checked by hand instead of being passed to the
    // delay, so that control still reaches `Raise`. The curtain counts its holders, and a `Lower`
    // left unmatched would keep it down.
    if (!session.IsCancelled())
        CleanBattle();
    // Home as long after the fade began as ever, however long the curtain took to fall.
    const double coveredMs = (Time::Now(Clock::Real) - since) * 1000;
    // With 300 ms spent on the fall and the clean-up, 700 ms are left to wait; with 1200 ms spent,
    // none are.
    co_await Delay(Saturate(std::max(kRaidFadeMs - coveredMs, 0.0)), Clock::Real);
    if (!session.IsCancelled())
        co_await GoHome();
    co_await _fadeLayer->Raise();
}

void BattleSimulator::ShowDefeat() {
    _battleUI->ShowDefeat();
}

} // namespace fh
