#pragma once

#include "game/data/EntityAttribute.h"
#include "game/data/GameItemType.h"
#include "game/data/HeroTypes.h"
#include "game/data/Rarity.h"

namespace fh {

/// What every item's record offers, so that a screen can show any of them. Names and texts are translation keys.
class ItemDataGeneral {
public:
    virtual ~ItemDataGeneral() = default;

    virtual std::string ID() const = 0;
    virtual std::string Name() const = 0;
    virtual std::string Desc() const = 0;
    virtual fh::Rarity Rarity() const = 0;
    std::string IconPath() const { return ID() + "_icon"; }
    virtual GameItemType ItemType() const = 0;
    virtual const GameItemBonus& GetOwnedBonus() const = 0;
};

/// An extra ability and the level that unlocks it.
struct LockAbilitiesConfig {
    static void Describe(Type<LockAbilitiesConfig>& type);

    std::string _abilityID;
    int _unlockLevel = 0;
};

/// How one stat grows with each level of a band.
struct AttributeUpgrade {
    static void Describe(Type<AttributeUpgrade>& type);

    EntityAttributeType _attributeType = EntityAttributeType::HP;
    float _mul = 0;
    float _add = 0;
};

/// The growth of a troop, hero, dragon or rune over the levels up to `_level`.
struct TroopAttributeUpgradeByLevel {
    static void Describe(Type<TroopAttributeUpgradeByLevel>& type);

    int _level = 0;
    std::vector<AttributeUpgrade> _config;
    std::vector<AttributeLayer> _OwnedBonusconfig;
};

/// The growth of a skill over the levels up to `_level`.
struct SkillAttributeUpgradeByLevel {
    static void Describe(Type<SkillAttributeUpgradeByLevel>& type);

    int _level = 0;
    float _damageBonus = 0;
    float _activeTime = 0;
    float _cooldown = 0;
    std::vector<AttributeLayer> _OwnedBonusconfig;
};

/// A troop, hero, enemy or dragon.
struct TroopConfig : ItemDataGeneral {
    static void Describe(Type<TroopConfig>& type);

    std::string ID() const override { return _id; }
    std::string Name() const override { return _displayName; }
    std::string Desc() const override { return _description; }
    fh::Rarity Rarity() const override { return _rarity; }
    GameItemType ItemType() const override;
    const GameItemBonus& GetOwnedBonus() const override { return _ownedBonusBase; }

    std::string _id;
    std::string _displayName;
    std::string _spawnGroup;
    std::string _description;
    fh::Rarity _rarity{};
    /// At level 1.
    EntityAttribute _attribute;
    std::string _ability;
    GameEntityType _type = GameEntityType::Troop;
    std::vector<LockAbilitiesConfig> _listLockAbility;
    std::vector<TroopAttributeUpgradeByLevel> _attributeUpgradeConfig;
    GameItemBonus _ownedBonusBase;
    /// The progress needed for each further soldier of a squad.
    std::vector<int> _instanceRequire;
    /// Whether the detail screen shows `SkillName` and `SkillDesc`.
    bool HasKill = false;
    std::string SkillName;
    std::string SkillDesc;
    int _baseStar = 1;
    /// One for each star above the first.
    std::vector<AttributeLayer> _starBonus;
};

/// A piece of the hero's equipment.
struct HeroItemConfig : ItemDataGeneral {
    static void Describe(Type<HeroItemConfig>& type);

    std::string ID() const override { return _id; }
    std::string Name() const override { return _displayName; }
    std::string Desc() const override { return _description; }
    fh::Rarity Rarity() const override { return _rarity; }
    GameItemType ItemType() const override { return GameItemType::HeroItem; }
    const GameItemBonus& GetOwnedBonus() const override { return _ownedBonusBase; }

    std::string _id;
    std::string _displayName;
    std::string _description;
    GameEntityType _type = GameEntityType::Troop;
    HeroItemType _itemType = HeroItemType::WEAPON_Sword;
    fh::Rarity _rarity{};
    AttributeLayer _mainAttributes;
    HeroEqipmentSet _equipmentSet = HeroEqipmentSet::NONE;
    /// How many pieces must be worn for each layer of `_setAttribute`.
    std::vector<int> _setAttributeCondition;
    GameItemBonus _setAttribute;
    GameItemBonus _ownedBonusBase;
    int _mainValueIncreasePerLvl = 0;
    int _ownerBonusPerLvl = 0;
    /// The hero level needed to wear it.
    int _equipConditionLvl = 1;
};

/// A skill that the player casts.
struct MagicSkillConfig : ItemDataGeneral {
    static void Describe(Type<MagicSkillConfig>& type);

    std::string ID() const override { return _id; }
    std::string Name() const override { return _name; }
    std::string Desc() const override { return _desc; }
    fh::Rarity Rarity() const override { return _rarity; }
    GameItemType ItemType() const override { return GameItemType::Skill; }
    const GameItemBonus& GetOwnedBonus() const override { return _ownedBonusBase; }

    std::string _id;
    std::string _name;
    std::string _abilityId;
    std::string _desc;
    fh::Rarity _rarity{};
    float _baseDamagePecen = 0;
    /// Seconds.
    float _baseActiveTime = 0;
    std::vector<SkillAttributeUpgradeByLevel> _attributeUpgradeConfig;
    GameItemBonus _ownedBonusBase;
};

/// A rune.
struct MagiRuneConfig : ItemDataGeneral {
    static void Describe(Type<MagiRuneConfig>& type);

    std::string ID() const override { return _id; }
    std::string Name() const override { return _name; }
    std::string Desc() const override { return {}; }
    fh::Rarity Rarity() const override { return _rarity; }
    GameItemType ItemType() const override { return GameItemType::Rune; }
    const GameItemBonus& GetOwnedBonus() const override { return _ownedBonusBase; }

    std::string _id;
    std::string _name;
    fh::Rarity _rarity{};
    GameItemBonus _mainAttribute;
    GameItemBonus _ownedBonusBase;
    float _increasePercePerLvl = 0;
    std::vector<TroopAttributeUpgradeByLevel> _attributeUpgradeConfig;
};

/// Records are shared, so that one stays put while its list is sorted.
template <class Config>
using ConfigList = std::vector<std::shared_ptr<Config>>;

} // namespace fh
