#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/features/rewards/RewardConfig.h"

namespace fh {

class AudioMng;
class Image;
class InventoryHelper;
class Label;
class PlayerProfile;

/// One reward of the stage path, on a button that claims it.
class BattlePassSlotHandler : public ZORBehaviour {
public:
    static void Describe(Type<BattlePassSlotHandler>& type);

    /// `isNormal` is the free column; `isClaimed` is the save's own flag.
    Task<> BindData(BattlePasReward data, bool isNormal, Cell<bool> isClaimed);
    void onStateChanged();
    void OnClick();
    void Claim();

private:
    enum class State { Locked = 0, Claimable = 2, Claimed = 3 };

    void OnDependenciesReady() override;

    bool IsSpecial() const { return !_isNormal && _data._isSpecialGoldPath; }
    const CurrencyReward& Reward() const { return _isNormal ? _data._normalReward : _data._passReward; }
    const Cell<BigDouble>& Pass() const;
    void Refresh();

    Ref<InventoryHelper> _invenHelper;
    Ref<PlayerProfile> _userData;
    Ref<AudioMng> _audio;
    Ref<Image> _icon;
    Ref<Label> _value;
    Ref<GameObject> _locked;
    Ref<GameObject> _ticked;
    Ref<GameObject> _noti;
    BattlePasReward _data;
    bool _isNormal = false;
    Cell<bool> _isClaimed;
    State _state = State::Locked;
};

} // namespace fh
