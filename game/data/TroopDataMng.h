#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/AbilityConfig.h"
#include "game/data/ItemConfig.h"
#include "game/data/StarConfig.h"

namespace fh {

class Files;
class HeroItemScriptable;
class TextAsset;

/// The catalogue of everything that fights or can be owned. A lookup gives null when nothing matches.
class TroopDataMng : public ZORBehaviour {
public:
    static void Describe(Type<TroopDataMng>& type);

    void OnDependenciesReady() override;
    void Validate(ContentCheck& check) const override;
    void LoadItemFromFile();

    ConfigList<TroopConfig>& TroopData() { return _troopData; }
    ConfigList<TroopConfig>& HeroData() { return _heroData; }
    ConfigList<TroopConfig>& EnemyData() { return _enemyData; }
    ConfigList<TroopConfig>& DragonData() { return _dragonData; }
    ConfigList<MagicSkillConfig>& SkillData() { return _skillConfig; }
    ConfigList<MagiRuneConfig>& RuneData() { return _runeItemData; }
    ConfigList<AbilityConfig>& AbilityData() { return _abilityData; }
    ConfigList<HeroItemConfig>& HeroEquipmentData() { return _heroItemData; }
    const DragonStarUpgradeConfig& DragonStarConfig() const { return _dragonStarConfig; }

    /// For troops, heroes and dragons; logs an error when there is none.
    std::shared_ptr<TroopConfig> GetTroopConfigById(std::string_view id, GameItemType type) const;
    std::shared_ptr<ItemDataGeneral> GetGeneralData(std::string_view id, GameItemType type) const;
    std::shared_ptr<HeroItemConfig> GetHeroItem(std::string_view id) const;
    std::shared_ptr<MagiRuneConfig> GetRuneItem(std::string_view id) const;
    std::shared_ptr<MagicSkillConfig> GetSkill(std::string_view id) const;
    std::shared_ptr<TroopConfig> GetEnemy(std::string_view id) const;
    std::shared_ptr<AbilityConfig> GetAbility(std::string_view id) const;

    ConfigList<TroopConfig> AllTroops() const;
    ConfigList<TroopConfig>& AllDragons() { return _dragonData; }
    ConfigList<TroopConfig>& AllHeroes() { return _heroData; }
    ConfigList<MagicSkillConfig>& AllSkill() { return _skillConfig; }

    ConfigList<TroopConfig> GetTroopsByRarity(Rarity rarity) const;
    ConfigList<TroopConfig> GetDragonByRarity(Rarity rarity) const;
    ConfigList<TroopConfig> GetHeroesByRarity(Rarity rarity) const;
    ConfigList<MagicSkillConfig> GetSkillsByRarity(Rarity rarity) const;
    ConfigList<HeroItemConfig> GetHeroItemsByRarity(Rarity rarity) const;
    ConfigList<MagiRuneConfig> GetRuneItemsByRarity(Rarity rarity) const;

    // By the item's present star. Past the last one the rate is -1 and the others are 0.
    int GetItemStarUpRate(int level, Rarity rarity) const;
    int GetItemStarUpRequirement(int level, Rarity rarity) const;
    int GetItemStarUpBonus(int level, Rarity rarity) const;
    /// 0 for a star without a price.
    int GetDragonStarUpRequirement(Rarity rarity, int toStar) const;

    /// For authoring: writes the dragons and the equipment to the data folder.
    Task<> SaveData();
    /// For authoring: rolls new numbers for all equipment.
    void BuildItemConfig();

    ConfigList<AbilityConfig> _abilityData;
    ConfigList<TroopConfig> _troopData;
    ConfigList<TroopConfig> _heroData;
    ConfigList<TroopConfig> _enemyData;
    ConfigList<TroopConfig> _dragonData;
    ConfigList<MagicSkillConfig> _skillConfig;
    ConfigList<HeroItemConfig> _heroItemData;
    ConfigList<MagiRuneConfig> _runeItemData;
    DragonStarUpgradeConfig _dragonStarConfig;
    // The stage that opens each slot.
    std::vector<int> _heroSlotUnlock;
    std::vector<int> _skillSlotUnlock;
    std::vector<int> _dragonSlotUnlock;
    std::vector<int> _runeSlotUnlock;
    std::vector<int> _heroItemSlotUnlock;
    std::vector<StarUpgradeByRarity> DragonStarUpgradeCofig;
    std::shared_ptr<HeroItemScriptable> _heroItemMeshData;
    std::shared_ptr<HeroItemScriptable> _ItemBowData;
    std::vector<ItemStarUpgradeByRarity> _itemStarUpConfig;
    Ref<TextAsset> _itemConfigFile;

private:
    Ref<Files> _files;
};

} // namespace fh
