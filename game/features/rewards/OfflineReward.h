#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/features/rewards/RewardConfig.h"
#include "game/progression/RewardScreenData.h"

namespace fh {

class BattleDataMng;
class EnemyPowerMng;
class FeatureNotiService;
class InventoryHelper;
class PlayerProfile;
class ServerTimeUpdated;
class SummonData;

/// Published when the login track holds a day to claim, from the stage at which it greets the player.
struct DailyLoginDue {};

/// Published when the time away has earned something, for the player to see and claim.
struct OfflineEarningsDue {
    std::shared_ptr<OfflineRewardUIData> _earnings;
};

/// Greets a returning player, once for each start, with the day's login reward and the earnings of the time away.
class OfflineReward : public ZORBehaviour {
public:
    static void Describe(Type<OfflineReward>& type);

    /// The login track; the first entry is day 1.
    const std::vector<fh::DailyReward>& DailyReward() const { return _DailyReward; }

    void CheckDailyLoginReward();
    void CheckOfflineReward();
    /// The coins that an enemy of the highest stage carries.
    BigDouble GetStageGold() const;
    /// Offers the earnings of the last check. Nothing is granted before the player claims them.
    Task<> DoSummonItem();

private:
    void OnDependenciesReady() override;
    void Validate(ContentCheck& check) const override;

    int HighestStage() const;

    /// Counted from 1, as the player reads stages.
    int _unlockLevel = 10;
    float _maxOfflineHour = 12;
    RewardChest _baseRewardConfig;
    std::vector<fh::DailyReward> _DailyReward;
    Ref<ServerTimeUpdated> _serverTime;
    Ref<PlayerProfile> _userData;
    Ref<SummonData> _summoner;
    Ref<FeatureNotiService> _featureNotiService;
    Ref<InventoryHelper> _invenHelper;
    Ref<EnemyPowerMng> _enemyPowerMng;
    Ref<BattleDataMng> _battleData;
    BigDouble _goldR;
    /// Hours.
    float _offlineTime = 0;
};

} // namespace fh
