#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/features/rewards/RewardConfig.h"

namespace fh {

class FeatureNotiService;
class PlayerProfile;

/// Lays out the stage path, a reward step every two stages, and keeps its badge.
class PathManager : public ZORBehaviour {
public:
    static constexpr int kStagesPerStep = 2;
    static constexpr int kSpecialCards = 10;

    static void Describe(Type<PathManager>& type);

    /// Lights the badge when something can be claimed at that highest stage.
    void CheckBattlePassNoti(int stage);

    /// The saved claim flags match these by position.
    std::vector<BattlePasReward> _stagePathConfig;

private:
    void OnDependenciesReady() override;
    void Validate(ContentCheck& check) const override;

    bool HasUnclaimedReward(int stage) const;

    Ref<FeatureNotiService> _FeatureNoti;
    Ref<PlayerProfile> _userData;
    std::string _specialRewarID;
    GameItemType _specialRType{};
};

} // namespace fh
