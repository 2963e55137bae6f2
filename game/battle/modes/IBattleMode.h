#pragma once

#include "engine/core/Cell.h"
#include "game/data/StageConfig.h"

namespace fh {

/// Runs the stages of one game mode.
class IBattleMode {
public:
    /// The stage's own reward, whether it was won, the wave it ended on, and its mode.
    using EndSignal = Signal<std::optional<BattleReward>, bool, int, GameMode>;

    virtual ~IBattleMode() = default;

    virtual EndSignal& OnBattleEnded() = 0;
    virtual void Init(int index, std::shared_ptr<fh::BattleData> data) = 0;
    virtual void StartBattle(int wave) = 0;
    /// Stops it for good, without a report.
    virtual void QuitBattle() = 0;
    virtual const Cell<int>& WaveIndex() const = 0;
    virtual int BattleIndex() const = 0;
    virtual std::shared_ptr<fh::BattleData> BattleData() const = 0;
    /// Ends the battle as lost.
    virtual void OnBattleFailured() = 0;
    /// Starts that wave, and repeats it after each clear instead of advancing.
    virtual void SetLoopAt(int wave) = 0;
    /// `deltaTime` is battle time.
    virtual void DoUpdate(float deltaTime) = 0;
};

} // namespace fh
