#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/battle/session/BattleHud.h"

namespace fh {

class InventoryHelper;
class Label;

/// The panel that flashes what the first win of a stage paid.
class StageWinRewardPopup : public ZORBehaviour, public StageWinView {
public:
    static void Describe(Type<StageWinRewardPopup>& type);

    /// `stage` counts from 0. Rows beyond the rewards are hidden. While a lesson speaks the panel stays away, and it
    /// goes when a side mode starts: the rewards are paid all the same.
    void Show(const std::vector<CurrencyReward>& rewards, int stage) override;

private:
    void OnDependenciesReady() override;

    Ref<Transform> _rewardRoot;
    Ref<InventoryHelper> _inven;
    Ref<Transform> _content;
    float _showTime = 0.5f;
    Ref<Label> _tile;
};

} // namespace fh
