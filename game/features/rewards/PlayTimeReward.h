#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/features/rewards/RewardConfig.h"

namespace fh {

class Graphic;
class Image;
class InventoryHelper;
class Label;
class PlayerProfile;

/// Pays for staying in the game, rung by rung. Nothing of it is saved: each start begins at the first rung.
class PlayTimeRewardMng : public ZORBehaviour {
public:
    static void Describe(Type<PlayTimeRewardMng>& type);

    /// Seconds since the start or the last claim.
    const Cell<int>& Timer() const { return _secondCounter; }
    const Cell<int>& RewardIndex() const { return _currentIndex; }
    /// The next rung to claim; null once the ladder is climbed.
    const PlayTimeRewardData* CurrentRung() const;

    void ClaimReward();

private:
    void OnDependenciesReady() override;

    Ref<PlayerProfile> _userdata;
    std::vector<PlayTimeRewardData> _config;
    Cell<int> _secondCounter;
    Cell<int> _currentIndex;
};

/// Shows the next play-time reward with its countdown, and hides when there is none left.
class PlayTimeItem : public ZORBehaviour {
public:
    static void Describe(Type<PlayTimeItem>& type);

    void Claim();

private:
    void OnDependenciesReady() override;

    void ShowRung();
    void ShowTimer(int seconds);

    Ref<PlayTimeRewardMng> _playeTimeReward;
    Ref<InventoryHelper> _invenHelper;
    Ref<Label> _timerTxt;
    Ref<Label> _rewardValue;
    Ref<Image> _rewardIcon;
    Ref<Graphic> _focusItem;
    Ref<GameObject> _noti;
    int requireTime = 0;
    bool _claimable = false;
};

} // namespace fh
