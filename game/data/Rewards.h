#pragma once

#include "engine/core/Type.h"
#include "game/data/CurrencyType.h"
#include "game/data/GameItemType.h"
#include "game/data/Rarity.h"

namespace fh {

/// An amount of one currency.
struct CurrencyReward {
    static void Describe(Type<CurrencyReward>& type);

    CurrencyType _type = CurrencyType::Coin;
    std::uint64_t _value = 0;
};

/// A number of cards of one item.
struct InvenItemReward {
    static void Describe(Type<InvenItemReward>& type);

    GameItemType _type = GameItemType::Troop;
    std::string _itemId;
    int _amount = 0;
};

/// A number of random cards of one rarity.
struct RewardByRarity {
    static void Describe(Type<RewardByRarity>& type);

    Rarity _rarity = Rarity::COMMON;
    int _amount = 0;
};

/// What the raid pays at some of the dark dragon's levels.
struct DardDragonReward {
    static void Describe(Type<DardDragonReward>& type);

    std::vector<RewardByRarity> _itemReward;
    std::vector<int> _ForLevels;
};

/// The currencies that one battle pays.
struct BattleReward {
    BattleReward Clone() const { return *this; }

    OrderedMap<CurrencyType, std::uint64_t> _CurrencyReward;
};

} // namespace fh
