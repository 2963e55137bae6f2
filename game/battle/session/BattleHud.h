#pragma once

#include "framework/screens/UIModal.h"
#include "game/data/GameMode.h"
#include "game/data/Rewards.h"
#include "game/progression/RewardScreenData.h"

#include <functional>
#include <memory>
#include <vector>

namespace fh {

/// A won or swept stage of a side mode, whose reward has been granted.
struct RewardUIData : IScreenData {
    /// From 0.
    int _battleIndex = 0;
    BattleReward _reward;
    GameMode _mode = GameMode::NORMAL_MODE;
    bool _isWin = false;
    /// Runs once, however the popup is closed.
    std::function<void()> _closeEvent;
    std::function<void()> _restartEvent;
    std::function<void()> _nextBattleEvent;
};

/// Published when the raid's cards and gems have been granted, for the result to be shown.
struct RaidRewardGranted {
    std::shared_ptr<RewardGeneralUIData> _result;
};

/// The display over the battle, as the session drives it. The home screen provides it.
class BattleHud {
public:
    /// Covers the battle for a moment with a card in the look of the curtain between modes, to hide a change of scene.
    virtual Task<> ShowFadeImage() = 0;
    /// Swaps the waves for the boss button, or back.
    virtual void SetLoop(bool loop) = 0;
    /// `timeout` is in seconds; 0 for none.
    virtual void StartStage(int totalWave, GameMode mode, int stageIndex, int timeout) = 0;
    virtual void ActiveTimer(int maxValue) = 0;
    virtual void SetTimer(int value) = 0;
    virtual void StartWave(int w) = 0;
    /// Opens the reward of a side mode's stage.
    virtual void ShowDungeonReward(std::shared_ptr<RewardUIData> result) = 0;
    /// Opens the notice of a lost stage.
    virtual void ShowDefeat() = 0;

protected:
    ~BattleHud() = default;
};

/// The panel that flashes what the first win of a stage paid.
class StageWinView {
public:
    /// `stage` counts from 0.
    virtual void Show(const std::vector<CurrencyReward>& rewards, int stage) = 0;

protected:
    ~StageWinView() = default;
};

} // namespace fh
