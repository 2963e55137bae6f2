#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/GameMode.h"
#include "game/data/Rewards.h"

namespace fh {

class PlayerAttribute;

/// How enemies and rewards grow with each stage up to `_level`.
struct EnemyPowerUpgradeByLevel {
    static void Describe(Type<EnemyPowerUpgradeByLevel>& type);

    int _level = 0;
    float _hpMul = 0;
    float _atkMull = 0;
    float _atkSpdAdd = 0;
    // At 0 or less, bosses grow as the others do.
    float _bossAtk = 0;
    float _bossHP = 0;
    float _rewardMul = 0;
};

/// The growth and the base reward of one mode.
struct EnemyConfigMode {
    static void Describe(Type<EnemyConfigMode>& type);

    GameMode _mode = GameMode::NORMAL_MODE;
    std::vector<EnemyPowerUpgradeByLevel> _levelConfig;
    std::vector<CurrencyReward> _reward;
    /// `_reward` by currency.
    BattleReward _rewardBase;
};

/// The factors of one stage.
struct EnemyConfigAtlevel {
    void Clamp();
    /// `base` with each amount multiplied by `_rewardValue`.
    BattleReward Scale(BattleReward base) const;

    float _hp = 1;
    float _atk = 1;
    /// Added to an enemy's attack speed.
    float _atkSpd = 1;
    float _bossAtk = 1;
    float _bossHP = 1;
    float _rewardValue = 0;
};

/// Says how strong the enemies of a stage are and what it pays.
class EnemyPowerMng : public ZORBehaviour {
public:
    static void Describe(Type<EnemyPowerMng>& type);

    // These two throw `std::out_of_range` for a mode without an entry.
    EnemyConfigAtlevel GetConfigAtLevel(int lvl, GameMode mode) const;
    BattleReward GetRewardAtLevel(int level, GameMode m) const;
    /// Null for a mode without an entry.
    const BattleReward* GetBaseRewardByMode(GameMode m) const;

    /// `coins` with the player's gold bonus added.
    std::uint64_t WithGoldBonus(std::uint64_t coins) const;

private:
    void OnDependenciesReady() override;
    void Validate(ContentCheck& check) const override;

    Ref<PlayerAttribute> _playerAttributeMng;
    OrderedMap<GameMode, EnemyConfigMode> _configDict;
    std::vector<EnemyConfigMode> _data;
};

} // namespace fh
