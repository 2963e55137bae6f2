#pragma once

#include "engine/core/Type.h"
#include "game/data/EntityAttribute.h"
#include "game/data/ItemConfig.h"

#include <vector>

namespace fh {

/// What the levels of one role give, a layer for each level above the first.
struct MainHeroRoleBonus {
    static void Describe(Type<MainHeroRoleBonus>& type);

    PlayerRole _role{};
    std::vector<AttributeLayer> _starBonus;
};

/// What each level of one potion gives, in percent.
struct MainHeroPotionPowrConfig {
    static void Describe(Type<MainHeroPotionPowrConfig>& type);

    EntityAttributeType _type{};
    float _percenPerLvl = 0;
};

/// How the main hero grows.
struct MainHeroData {
    static void Describe(Type<MainHeroData>& type);

    EntityAttribute _attributeBase;
    std::vector<LockAbilitiesConfig> _listLockAbility;
    /// Only health, regeneration and attack grow.
    EntityAttribute _attributeInCreasePerLvl;
    /// Indexed by star - 1.
    std::vector<int> _maxLvlByStar;
    /// Entry k is the price, in star stones, of going from star k to k + 1.
    std::vector<int> _RequireToUpStar;
    int _baseRequireLvlUp = 0;
    float _increaseRequirePerLvl = 0;
    /// Percentages, one for each star above the first.
    std::vector<AttributeLayer> _starBonusConfig;
    std::vector<MainHeroRoleBonus> _roleConfig;
    std::vector<int> _roleRequirementToLvlUp;
    std::vector<MainHeroPotionPowrConfig> _heroPotionPowrConfig;
};

/// Bonuses to the game's rewards rather than to a fighter.
struct GameAttribute {
    void Reset() { _goldBonus = 0; }
    GameAttribute operator+(const GameAttribute& other) const { return {_goldBonus + other._goldBonus}; }
    GameAttribute operator*(const GameAttribute& other) const { return {_goldBonus * other._goldBonus}; }

    float _goldBonus = 0;
};

} // namespace fh
