#pragma once

#include "game/battle/modes/NormalIdleBattle.h"
#include "game/progression/SummonData.h"

namespace fh {

class BattleDataMng;
class CloudService;
class InventoryHelper;
struct UnDieDarkDragonEvent;

/// What a raid came to.
struct DragonRaidReward {
    int _cashReward = 0;
    OrderedMap<std::string, ItemAmountAndType> _resultDict;
};

/// The raid: one wave against a boss that keeps coming back stronger. Won or lost, it pays by the level reached.
class DardDragonMode : public NormalIdleBattle {
public:
    static constexpr int TOTAL_REWARD_ITEMS = 20;

    static void Describe(Type<DardDragonMode>& type);

    /// None before the raid has ended.
    const std::optional<DragonRaidReward>& GetRewads() const { return _endReward; }

    void OnBattleFailured() override;
    void DoUpdate(float deltaTime) override;

private:
    Task<> StartWave(int wave) override;
    void OnBattleWon() override;

    void OnDragonEvent(const UnDieDarkDragonEvent& event);
    void CaculateReward();
    void RollCards();
    void UploadLeaderBoardScore();

    Ref<BattleDataMng> _battleData;
    Ref<SummonData> _summoner;
    Ref<CloudService> _cloudeService;
    Ref<InventoryHelper> _invenHelper;
    std::optional<DragonRaidReward> _endReward;
    ScopedSubscription _dragonDispos;
    int _dragonHeigiestLevel = 0;
};

} // namespace fh
