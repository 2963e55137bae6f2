#pragma once

#include "engine/core/BigDouble.h"
#include "game/data/GameItemType.h"
#include "game/data/Rewards.h"

namespace fh {

enum class DailyRewardType { Currency, Item };
constexpr std::string_view EnumNames(DailyRewardType) {
    return "Currency Item";
}

/// One day of the login track: the first entry of `_currency`, or cards of one item.
struct DailyReward {
    static void Describe(Type<DailyReward>& type);

    DailyRewardType _Type = DailyRewardType::Currency;
    std::vector<CurrencyReward> _currency;
    int _numOfItem = 0;
    std::string ItemID;
    GameItemType _fixedItemType{};
};

enum class RewardChestType { CommonChest, RareChest, EpicChest };
constexpr std::string_view EnumNames(RewardChestType) {
    return "CommonChest RareChest EpicChest";
}

/// The contents of a chest.
struct RewardChest {
    static void Describe(Type<RewardChest>& type);

    RewardChestType _chestType = RewardChestType::CommonChest;
    std::vector<CurrencyReward> _currency;
    int _numOfItem = 0;
    bool _isRandomItemType = false;
    GameItemType _fixedItemType{};
};

/// One step of the stage path, with its free reward and that of the pass.
struct BattlePasReward {
    static void Describe(Type<BattlePasReward>& type);

    /// The highest stage that reaches it.
    int _requireValue = 0;
    CurrencyReward _normalReward;
    CurrencyReward _passReward;
    /// The pass gives cards of the special item here, in place of `_passReward`.
    bool _isSpecialGoldPath = false;
    std::string _specialRewarID;
    GameItemType _specialRType{};
};

/// One rung of the play-time ladder.
struct PlayTimeRewardData {
    static void Describe(Type<PlayTimeRewardData>& type);

    /// Seconds of play since the previous claim.
    int _requireValue = 0;
    CurrencyReward _reward;
};

inline BigDouble AmountOf(const CurrencyReward& reward) {
    return static_cast<double>(reward._value);
}

} // namespace fh
