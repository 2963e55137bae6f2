/*
 * Turns a stage number and a mode into factors for enemy strength and reward. OnDependenciesReady
 * indexes the configured modes in _configDict, and the lookups read from there, so they need it to
 * have run. GetConfigAtLevel walks the mode's bands in ascending order and lets ApplyBand compound
 * each one over the stages it covers. GetRewardAtLevel applies the resulting reward factor to the
 * mode's base reward.
 */
#include "game/battle/modes/EnemyPowerMng.h"

#include "engine/assets/ContentCheck.h"
#include "game/progression/PlayerAttribute.h"

namespace fh {

namespace {

const RegisterType<EnemyPowerMng, ZORBehaviour> kEnemyPowerMng("EnemyPowerMng");

void ApplyBand(EnemyConfigAtlevel& config, const EnemyPowerUpgradeByLevel& band, int levels) {
    const auto n = static_cast<float>(levels);
    config._atk *= std::pow(band._atkMull, n);
    config._hp *= std::pow(band._hpMul, n);
    // The fallback matters because an unset boss factor is 0, and a power of 0 would leave the
    // boss without health.
    config._bossHP *= std::pow(band._bossHP > 0 ? band._bossHP : band._hpMul, n);
    config._bossAtk *= std::pow(band._bossAtk > 0 ? band._bossAtk : band._atkMull, n);
    config._atkSpd *= band._atkSpdAdd * n;
    config._rewardValue += std::pow(band._rewardMul, n);
}

} // namespace

void EnemyPowerUpgradeByLevel::Describe(Type<EnemyPowerUpgradeByLevel>& type) {
    type.Field("_level", &EnemyPowerUpgradeByLevel::_level);
    type.Field("_hpMul", &EnemyPowerUpgradeByLevel::_hpMul);
    type.Field("_atkMull", &EnemyPowerUpgradeByLevel::_atkMull);
    type.Field("_atkSpdAdd", &EnemyPowerUpgradeByLevel::_atkSpdAdd);
    type.Field("_bossAtk", &EnemyPowerUpgradeByLevel::_bossAtk);
    type.Field("_bossHP", &EnemyPowerUpgradeByLevel::_bossHP);
    type.Field("_rewardMul", &EnemyPowerUpgradeByLevel::_rewardMul);
}

void EnemyConfigMode::Describe(Type<EnemyConfigMode>& type) {
    type.Field("_mode", &EnemyConfigMode::_mode);
    type.Field("_levelConfig", &EnemyConfigMode::_levelConfig);
    type.Field("_reward", &EnemyConfigMode::_reward);
}

// A stage before the first band's growth, such as 0, still has a _rewardValue of 0; the floor of 1
// makes it pay the base reward.
void EnemyConfigAtlevel::Clamp() {
    _hp = std::max(_hp, 1.0f);
    _atk = std::max(_atk, 1.0f);
    _atkSpd = std::max(_atkSpd, 0.0f);
    _rewardValue = std::max(_rewardValue, 1.0f);
}

BattleReward EnemyConfigAtlevel::Scale(BattleReward base) const {
    for (auto& [currency, amount] : base._CurrencyReward)
        amount = Saturate<std::uint64_t>(_rewardValue * static_cast<float>(amount));
    return base;
}

void EnemyPowerMng::Describe(Type<EnemyPowerMng>& type) {
    type.Inject("_playerAttributeMng", &EnemyPowerMng::_playerAttributeMng);
    type.Field("_data", &EnemyPowerMng::_data);
}

// With bands ending at 10 and 30, stage 15 takes ten steps of the first and five of the second.
// Stage 40 takes ten and twenty: past the last band nothing grows any more.
EnemyConfigAtlevel EnemyPowerMng::GetConfigAtLevel(int lvl, GameMode mode) const {
    EnemyConfigAtlevel config;
    int previous = 0;
    for (const EnemyPowerUpgradeByLevel& band : _configDict.At(mode)._levelConfig) {
        if (band._level > lvl) {
            // Stage 10 ends exactly on the first band and must skip the next: zero steps would
            // still add 1 to the reward factor, since any power of 0 is 1.
            if (lvl > previous)
                ApplyBand(config, band, lvl - previous);
            break;
        }
        ApplyBand(config, band, band._level - previous);
        previous = band._level;
    }
    config.Clamp();
    return config;
}

BattleReward EnemyPowerMng::GetRewardAtLevel(int level, GameMode m) const {
    BattleReward reward = GetConfigAtLevel(level, m).Scale(_configDict.At(m)._rewardBase);
    std::uint64_t* coins = reward._CurrencyReward.Find(CurrencyType::Coin);
    // Here the gold bonus belongs to the coin dungeon; NormalIdleBattle adds it to each enemy's
    // coins itself.
    if (coins && m == GameMode::COIN_DUNGEON_MODE)
        *coins = WithGoldBonus(*coins);
    return reward;
}

const BattleReward* EnemyPowerMng::GetBaseRewardByMode(GameMode m) const {
    const EnemyConfigMode* config = _configDict.Find(m);
    return config ? &config->_rewardBase : nullptr;
}

std::uint64_t EnemyPowerMng::WithGoldBonus(std::uint64_t coins) const {
    const auto bonus =
        Saturate<std::uint64_t>(_playerAttributeMng->_gameBonusAttribute._goldBonus * static_cast<float>(coins));
    // A _goldBonus of 0.2 turns 500 coins into 600. The bonus is cut to the room left, so the sum
    // cannot wrap around.
    return coins + std::min(bonus, std::numeric_limits<std::uint64_t>::max() - coins);
}

void EnemyPowerMng::OnDependenciesReady() {
    for (EnemyConfigMode& config : _data) {
        for (const CurrencyReward& reward : config._reward)
            config._rewardBase._CurrencyReward[reward._type] = reward._value;
        // Copied after _rewardBase is filled, or the indexed entry would lack it. If a mode is
        // listed twice, the later entry wins.
        _configDict[config._mode] = config;
    }
    LocalContext().Register<EnemyPowerMng>(this);
}

void EnemyPowerMng::Validate(ContentCheck& check) const {
    for (const EnumTable::Entry& mode : EnumTableOf<GameMode>().Entries()) {
        const auto isIt = [&](const EnemyConfigMode& config) { return static_cast<int>(config._mode) == mode.value; };
        check.Require(std::any_of(_data.begin(), _data.end(), isIt), fmt::format("{} has no scaling", mode.name));
    }
    for (const EnemyConfigMode& config : _data) {
        const auto& bands = config._levelConfig;
        // Equal levels are refused too, since the second band would cover no stages.
        const auto falls = [](const auto& band, const auto& next) { return next._level <= band._level; };
        check.Require(std::adjacent_find(bands.begin(), bands.end(), falls) == bands.end(),
                      fmt::format("the bands of {} must ascend", NameOf(config._mode)));
    }
}

} // namespace fh
