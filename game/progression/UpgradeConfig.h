#pragma once

#include "engine/core/Type.h"
#include "game/data/EntityAttribute.h"
#include "game/data/ItemConfig.h"
#include "game/data/Rarity.h"

#include <string>
#include <vector>

namespace fh {

/// The coin price of one attribute's upgrades: `_baseCost` × `_raisePercen` ^ level.
struct AttributeUpgradeCost {
    static void Describe(Type<AttributeUpgradeCost>& type);

    EntityAttributeType _attributeType{};
    int _baseCost = 0;
    /// A factor (1.07), not a percentage.
    float _raisePercen = 0;
};

/// One band of a card table; `_level` is its last level.
struct AttributeUpgradeByLevel {
    static void Describe(Type<AttributeUpgradeByLevel>& type);

    int _level = 0;
    float _requireLvlUpMul = 0;
    /// Extra cards for each level inside the band.
    float _requireLvlUpAdd = 0;
    float _requireStarUpMul = 0;
    float _requireStarUpAdd = 0;
    std::vector<AttributeUpgrade> _config;
};

/// How many cards the levels of an item of one rarity take.
struct TroopUpgradeByRarity {
    static void Describe(Type<TroopUpgradeByRarity>& type);

    Rarity _rarity{};
    std::vector<AttributeUpgradeByLevel> _config;
    int _maxLevel = 0;
    int _baseRequire = 0;
    GameItemBonus _ownedBonusEachLvl;
};

/// A card table of skills.
struct SkillUpgradeByRarity : TroopUpgradeByRarity {
    static void Describe(Type<SkillUpgradeByRarity>& type);
};

/// The level table of hero items of one rarity.
struct HeroItemUpgradeConfigByRatiry {
    static void Describe(Type<HeroItemUpgradeConfigByRatiry>& type);

    Rarity _rarity{};
    int _maxLevel = 0;
    int OwnedBonusPercenEachLvl = 0;
    int _baseCardRequire = 0;
    int _increaseCardLevel = 0;
};

/// What one star gives a troop.
struct AttributeUpgradeByStar {
    static void Describe(Type<AttributeUpgradeByStar>& type);

    int _level = 0;
    std::vector<AttributeLayer> _config;
    int _troopInstance = 0;
};

/// The star table of one troop.
struct TroopStarUpgradeByID {
    static void Describe(Type<TroopStarUpgradeByID>& type);

    std::string _id;
    std::vector<AttributeUpgradeByStar> _config;
    int _maxStar = 0;
    int _baseRequire = 0;
};

/// A skill's values at one level.
struct SkillUpgradeableAttribute {
    static SkillUpgradeableAttribute CloneFrom(const MagicSkillConfig& skill);

    /// Percent.
    float _bonusDamage = 0;
    /// Seconds.
    float _activeTime = 0;
    float _cooldown = 0;
};

} // namespace fh
