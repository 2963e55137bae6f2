// What the content check asks of the catalogue and the stages.

#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "engine/model/Mesh.h"
#include "engine/ui/Sprite.h"
#include "game/data/BattleDataMng.h"
#include "game/data/HeroItemScriptable.h"
#include "game/data/SkillData.h"
#include "game/data/TroopDataMng.h"

#include <algorithm>
#include <set>

namespace fh {
namespace {

// Stars 1 to 5. The star tables need an entry for each, while a dragon lists 4 bonuses, since its
// first star has none.
constexpr std::size_t kDragonStars = 5;

// The description is optional, so its translation is required only when it is set. A name and an
// icon are required of each item.
void RequireItem(ContentCheck& check, const ItemDataGeneral& item) {
    check.RequireTranslation(item.Name());
    if (!item.Desc().empty())
        check.RequireTranslation(item.Desc());
    check.RequireAsset<Sprite>(item.IconPath());
}

template <class Config>
void RequireCollection(ContentCheck& check, const ConfigList<Config>& list, std::set<std::string>& ids) {
    // Collects the distinct rarities, so a long list still fails if one rarity has no item, and an
    // empty list fails as well.
    std::set<Rarity> rarities;
    for (const auto& config : list) {
        RequireItem(check, *config);
        // The caller passes the same set for several collections, so an id is also refused when
        // two different collections use it. `insert` reports false for one already present.
        check.Require(ids.insert(config->_id).second, "the id " + config->_id + " is used twice");
        rarities.insert(config->_rarity);
    }
    check.Require(rarities.size() == kRarityCount, "a collection lacks a rarity that summons can roll");
}

template <class Config>
void RequireBands(ContentCheck& check, const Config& config) {
    check.Require(!config._attributeUpgradeConfig.empty(), config._id + " has no level band");
    const std::vector<AttributeLayer>& base = config._ownedBonusBase._config;
    // Starting from 0 forces the first band to level 1 or higher, and levels must strictly rise:
    // 10, 20, 20 fails at the third.
    int previous = 0;
    for (const auto& band : config._attributeUpgradeConfig) {
        check.Require(band._level > previous, config._id + ": the level bands do not ascend");
        previous = band._level;
        for (const AttributeLayer& growth : band._OwnedBonusconfig) {
            // Both the type and the value type have to agree. A growth layer that shares just one
            // of them with a base layer counts as unknown.
            const bool known = std::any_of(base.begin(), base.end(), [&](const AttributeLayer& layer) {
                return layer._type == growth._type && layer._valueType == growth._valueType;
            });
            check.Require(known, config._id + ": a band grows a bonus that the item does not have");
        }
    }
}

void RequireAbility(ContentCheck& check, const TroopDataMng& catalogue, const std::string& id) {
    check.Require(catalogue.GetAbility(id) != nullptr, "unknown ability " + id);
}

void RequireFighters(ContentCheck& check, const TroopDataMng& catalogue, const ConfigList<TroopConfig>& list,
                     GameEntityType type) {
    for (const auto& config : list) {
        check.Require(config->_type == type, config->_id + " is not of the type " + NameOf(type));
        check.RequireAsset<GameObject>(config->_id);
        // A fighter may go without an ability, but one that is named, here or in the list of
        // locked ones, must exist in the catalogue.
        if (!config->_ability.empty())
            RequireAbility(check, catalogue, config->_ability);
        for (const LockAbilitiesConfig& extra : config->_listLockAbility)
            RequireAbility(check, catalogue, extra._abilityID);
        if (config->HasKill) {
            check.RequireTranslation(config->SkillName);
            check.RequireTranslation(config->SkillDesc);
        }
    }
}

// A null table counts as listing nothing, so it is reported through the items that need it instead
// of being dereferenced.
bool Lists(const std::shared_ptr<HeroItemScriptable>& table, const std::string& id) {
    return table && std::any_of(table->_dataMap.begin(), table->_dataMap.end(),
                                [&](const ItemDataMap& entry) { return entry._id == id; });
}

void RequireEquipment(ContentCheck& check, const TroopDataMng& catalogue, const HeroItemConfig& item) {
    check.Require(item._setAttribute._config.size() == item._setAttributeCondition.size(),
                  item._id + " needs one set bonus for each condition");
    // The split mirrors HeroEquipmentBuilder::EquipItem: armour and bows are found in tables,
    // while the id of other items is loaded as a mesh asset.
    if (item._itemType == HeroItemType::ARMOR)
        check.Require(Lists(catalogue._heroItemMeshData, item._id), item._id + " is not in the armour meshes");
    else if (item._itemType == HeroItemType::WEAPON_Bow)
        check.Require(Lists(catalogue._ItemBowData, item._id), item._id + " is not in the bow meshes");
    else
        check.RequireAsset<Mesh>(item._id);
}

void RequireStarTables(ContentCheck& check, const TroopDataMng& catalogue) {
    const DragonStarUpgradeConfig& stars = catalogue._dragonStarConfig;
    check.Require(stars._maxLvl.size() == kDragonStars && stars._defaultRate.size() == kDragonStars,
                  "each dragon star needs a level cap and a rate");
    check.Require(catalogue.DragonStarUpgradeCofig.size() == kRarityCount &&
                      catalogue._itemStarUpConfig.size() == kRarityCount,
                  "each rarity needs its star tables");
    for (const StarUpgradeByRarity& table : catalogue.DragonStarUpgradeCofig)
        check.Require(table._requirementList.size() == kDragonStars, "each dragon star needs a price");
    for (const ItemStarUpgradeByRarity& table : catalogue._itemStarUpConfig) {
        // Star 0 has an entry too, so each list holds one more than the highest star: a maximum of
        // 5 would need 6 entries.
        for (const auto* list : {&table._requirementList, &table._bonusPercent, &table._rate})
            check.Require(list->size() == ItemStarUpgradeByRarity::kMaxStar + 1, "an item star table lacks a star");
    }
}

void RequireWave(ContentCheck& check, const Ref<TroopDataMng>& catalogue, const WaveConfig& wave) {
    check.Require(!wave._enemySpawnList.empty(), "a wave without enemies never ends");
    // Without a catalogue the enemy ids cannot be looked up, so only the test for an empty wave is
    // done.
    if (!catalogue)
        return;
    for (const EnemySpawConfig& spawn : wave._enemySpawnList)
        check.Require(catalogue->GetEnemy(spawn.enemyID) != nullptr, "unknown enemy " + spawn.enemyID);
}

void RequireStages(ContentCheck& check, const Ref<TroopDataMng>& catalogue,
                   const std::vector<BattleNormalConfig>& stages, const std::vector<WaveNomarlConfig>& pool,
                   std::size_t leastWaves) {
    check.Require(!stages.empty(), "a mode has no stage");
    // The whole pool is checked, even entries that no stage draws. This happens for each mode that
    // uses it, so a fault in the coin pool can be reported three times.
    for (const WaveNomarlConfig& entry : pool)
        RequireWave(check, catalogue, entry._config);
    for (const BattleNormalConfig& stage : stages) {
        const std::string name = fmt::format("stage {} of {}", stage._id, NameOf(stage._mode));
        check.Require(stage._listWave.size() >= leastWaves, name + " has too few waves");
        for (const WaveLogic& wave : stage._listWave) {
            // A fixed wave is checked itself, a random one only by its range, as the pool was
            // checked above. With 5 pool entries, 0 to 4 passes and 0 to 5 fails.
            if (!wave.isRandom)
                RequireWave(check, catalogue, wave._config);
            else
                check.Require(0 <= wave.randomFrom && wave.randomFrom <= wave.randomTo &&
                                  wave.randomTo < std::ssize(pool),
                              name + " draws from outside its pool");
        }
    }
}

} // namespace

void TroopDataMng::Validate(ContentCheck& check) const {
    const auto equipment = _itemConfigFile->Parse<ConfigList<HeroItemConfig>>();
    // One set serves the four collections that follow, which makes their ids unique among each
    // other. Troops, heroes and enemies are not entered in it.
    std::set<std::string> ids;
    RequireCollection(check, _dragonData, ids);
    RequireCollection(check, _skillConfig, ids);
    RequireCollection(check, _runeItemData, ids);
    RequireCollection(check, equipment, ids);

    RequireFighters(check, *this, _troopData, GameEntityType::Troop);
    RequireFighters(check, *this, _heroData, GameEntityType::Hero);
    RequireFighters(check, *this, _enemyData, GameEntityType::Enemy);
    RequireFighters(check, *this, _dragonData, GameEntityType::Dragon);
    // Dragons had their item texts and icon checked as a collection, so troops get the same here.
    // The lookup under the item type Hero must also find each troop by its id.
    for (const auto& troop : _troopData) {
        RequireItem(check, *troop);
        check.Require(GetTroopConfigById(troop->_id, GameItemType::Hero) != nullptr,
                      troop->_id + " has no battle stats");
    }
    for (const auto& dragon : _dragonData) {
        RequireBands(check, *dragon);
        // Each dragon needs a second object, under its id with "_p" added, besides the one checked
        // with the fighters.
        check.RequireAsset<GameObject>(dragon->_id + "_p");
        check.Require(dragon->_starBonus.size() == kDragonStars - 1,
                      dragon->_id + " needs a bonus for each further star");
    }
    for (const auto& skill : _skillConfig) {
        RequireBands(check, *skill);
        RequireAbility(check, *this, skill->_abilityId);
    }
    for (const auto& rune : _runeItemData) {
        RequireBands(check, *rune);
        const auto& bands = rune->_attributeUpgradeConfig;
        check.Require(!rune->_mainAttribute._config.empty() && !bands.empty() && !bands.front()._config.empty(),
                      rune->_id + " needs a main stat and its growth");
    }
    for (const auto& item : equipment)
        RequireEquipment(check, *this, *item);
    for (const auto& ability : _abilityData) {
        check.Require(ability->_config != nullptr, ability->_id + " has no configuration");
        // A missing configuration is already reported above, so this guard only avoids
        // dereferencing null.
        if (ability->_config)
            ability->_config->Validate(check);
        if (ability->_usePresetup)
            check.RequireAsset<GameObject>(ability->_presetupPref);
    }
    check.Require(_heroItemSlotUnlock.size() == kHeroItemTypeCount, "each equipment slot needs its unlock stage");
    RequireStarTables(check, *this);
}

void BattleDataMng::Validate(ContentCheck& check) const {
    const Ref<TroopDataMng> catalogue = GetComponent<TroopDataMng>();
    // `_normalModeData` is filled from this file by LoadFromFile, so the check parses the file
    // itself instead of counting on that call.
    const auto normalStages = _normalDataConfigFile->Parse<std::vector<BattleNormalConfig>>();
    // The last argument is the least number of waves in a stage: 2 for the normal and cash modes,
    // 1 for the rest.
    RequireStages(check, catalogue, normalStages, _normalWaveConfig, 2);
    RequireStages(check, catalogue, _cashModeData, _cashModeWaveConfig, 2);
    RequireStages(check, catalogue, _coinModeData, _coinModeWaveConfig, 1);
    RequireStages(check, catalogue, _heroShareModeData, _heroShareModeWaveConfig, 1);
    RequireStages(check, catalogue, _magicRuneData, _coinModeWaveConfig, 1);
    RequireStages(check, catalogue, _dragonModeData, _coinModeWaveConfig, 1);
    for (const BattleNormalConfig& stage : normalStages) {
        // The test for an empty list comes first because `back()` needs an element. SaveDataNormal
        // copies the flags of the last stage, so a boss at its end carries over to the stages it
        // generates.
        check.Require(!stage._listWave.empty() && stage._listWave.back()._config._isBoss,
                      fmt::format("stage {} does not end with a boss", stage._id));
    }
    for (const GameModeUIConfig& mode : _modeUiConfig)
        check.RequireTranslation(mode._name);
    check.Require(_increasePerLvl.size() == _baseReward.size(), "each stage reward needs its increase");
    // GetDragonRaidReward falls back to entry 0, which throws on an empty list.
    check.Require(!_dardDragonRewardList.empty(), "the raid has no reward");
}

} // namespace fh
