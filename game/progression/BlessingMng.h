#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/persistence/PlayerRecords.h"

namespace fh {

class PlayerAttribute;
class PlayerProfile;
class ZORTrackingMng;

/// The strength and length of one boost.
struct BlessingConfig {
    static void Describe(Type<BlessingConfig>& type);

    BlessingType _type{};
    /// Percent.
    int _baseBonus = 0;
    int _activeMinutes = 0;
    int _baseUpgrade = 0;
    int _upgradeEachLvl = 0;
    int _bonusEachLevel = 0;
};

/// Switches the timed boosts on, and counts them down while the game runs.
class BlessingMng : public ZORBehaviour {
public:
    static void Describe(Type<BlessingMng>& type);

    const std::vector<BlessingConfig>& Config() const { return _BlesingConfig; }
    const BlessingConfig* GetConfig(BlessingType type) const;
    BlessingItem& GetUserDataByType(BlessingType type) const;
    int GetActivedTimeByType(BlessingType type) const;

    /// Does nothing to a boost that is already on.
    void ActiveBoost(BlessingType type);

    /// How many boosts are running; notifies once a second.
    Cell<int> _totalActived;

private:
    void OnDependenciesReady() override;
    void Validate(ContentCheck& check) const override;

    bool HasAutoBoost() const;
    void ActivateAll();
    void CountDown();
    void RefreshBonuses();

    /// Authored, not injected: the attributes themselves wait for this service.
    Ref<PlayerAttribute> _playerAttribute;
    std::vector<BlessingConfig> _BlesingConfig;
    Ref<PlayerProfile> _userData;
    Ref<ZORTrackingMng> _tracking;
};

} // namespace fh
