#pragma once

#include "engine/core/Type.h"
#include "game/data/Rarity.h"

namespace fh {

/// A dragon's level cap and its chance, in percent, to awaken; both by star - 1.
struct DragonStarUpgradeConfig {
    static void Describe(Type<DragonStarUpgradeConfig>& type);

    std::vector<int> _maxLvl;
    std::vector<float> _defaultRate;
};

/// What a dragon of one rarity pays to reach each star, by that star - 1.
struct StarUpgradeByRarity {
    static void Describe(Type<StarUpgradeByRarity>& type);

    Rarity _rarity = Rarity::COMMON;
    std::vector<int> _requirementList;
};

/// The next star's price, the bonus and the chance of success for equipment of one rarity, by its present star.
struct ItemStarUpgradeByRarity {
    static constexpr int kMaxStar = 10;

    static void Describe(Type<ItemStarUpgradeByRarity>& type);

    Rarity _rarity = Rarity::COMMON;
    std::vector<int> _requirementList;
    std::vector<int> _bonusPercent;
    std::vector<int> _rate;
};

} // namespace fh
