#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/EntityAttribute.h"
#include "game/data/GameItemType.h"
#include "game/progression/UpgradeConfig.h"

#include <optional>

namespace fh {

class PlayerProfile;
class TroopDataMng;

/// Turns levels into numbers: prices, card requirements, stats and bonuses. It changes no player data.
/// An id that the catalogue does not know gives no result: nothing, an empty list or zeroes.
class UpgradeDataMng : public ZORBehaviour {
public:
    /// How far a stock of cards carries an item.
    struct LevelUp {
        int nextLevel = 0;
        int cardsUsed = 0;
    };

    static void Describe(Type<UpgradeDataMng>& type);

    /// The coins that leaving `level` costs; 0 for an attribute without a price.
    BigDouble GetAttributeUpgradeCost(int level, EntityAttributeType type) const;

    const TroopUpgradeByRarity* GetUpgradeConfig(GameItemType type, Rarity rarity) const;
    /// The cards that take an item from `level` - 1 to `level`.
    static int GetRequirementAtLevel(int level, const TroopUpgradeByRarity& table);
    int GetRequirementAtLvl(int level, Rarity rarity, GameItemType type) const;
    LevelUp TryUpgradeLevel(int currentLevel, GameItemType type, Rarity rarity, int cardsHeld) const;

    /// Only troops, heroes and dragons have stats.
    std::optional<EntityAttribute> GetAttributeAtLevel(const std::string& id, GameItemType type, int level) const;
    static void ApplyBonus(const AttributeUpgrade& upgrade, EntityAttribute& stats, int steps);
    /// Percentages.
    EntityAttribute GetDragonStarBonus(const std::string& id) const;
    SkillUpgradeableAttribute GetSkillAttributeAtLevel(const std::string& id, int level) const;

    /// What owning the item gives the hero; empty for troops and forms.
    std::vector<AttributeLayer> GetOwnedBonusAtLevel(const std::string& id, GameItemType type, int level) const;
    static void ApplyOwnedBonus(const AttributeLayer& growth, AttributeLayer& target, int steps);
    AttributeLayer GetItemAttributeAtLevel(const std::string& id, int level) const;
    /// A hero item's main stat: its value at the level, raised by the percentage that its stars give.
    AttributeLayer GetItemMainAttribute(const std::string& id, int level, int star) const;
    AttributeLayer GetRuneAttributeAtLevel(const std::string& id, int level) const;

private:
    void OnDependenciesReady() override;
    void Validate(ContentCheck& check) const override;

    std::vector<TroopUpgradeByRarity> _troopUpgrade;
    std::vector<TroopUpgradeByRarity> _skillUpgrade;
    std::vector<TroopUpgradeByRarity> _heroUpgrade;
    std::vector<TroopStarUpgradeByID> _troopStarUpgrade;
    HeroItemUpgradeConfigByRatiry _heroItemUpgradeConfig;
    std::vector<AttributeUpgradeCost> _attributeCost;
    OrderedMap<EntityAttributeType, AttributeUpgradeCost> _attributeCostDict;
    Ref<TroopDataMng> _troopDataMng;
    Ref<PlayerProfile> _userData;
};

} // namespace fh
