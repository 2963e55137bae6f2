/*
 * Loads the game's catalogue and answers lookups by id, by rarity and by star. OnDependenciesReady
 * prepares the lists and then registers the object in its local context. Lookups by id and by
 * rarity go through the small templates at the top and hand out shared pointers to the catalogue's
 * own records, so a change made through one shows up everywhere that record is held. Star lookups
 * read tables chosen by rarity and throw when a table or an entry is absent.
 */
#include "game/data/TroopDataMng.h"

#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "game/data/HeroItemScriptable.h"
#include "platform/storage/Files.h"

#include <algorithm>

namespace fh {
namespace {

const RegisterType<TroopDataMng, ZORBehaviour> kTroopDataMng("TroopDataMng");

constexpr float kDragonAttackFactor = 2;
constexpr int kExportDelayMs = 3000;

// Searches from the front, so the first of two records with the same id wins. Each entry is
// dereferenced, so the list must hold no null pointers.
template <class Config>
std::shared_ptr<Config> FindById(const ConfigList<Config>& list, std::string_view id) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& config) { return config->_id == id; });
    return found == list.end() ? nullptr : *found;
}

// Builds a new list in catalogue order. Adding to or removing from it leaves the catalogue alone,
// but its records are shared.
template <class Config, class Predicate>
ConfigList<Config> Where(const ConfigList<Config>& list, Predicate predicate) {
    ConfigList<Config> matches;
    for (const auto& config : list) {
        if (predicate(*config))
            matches.push_back(config);
    }
    return matches;
}

template <class Config>
ConfigList<Config> OfRarity(const ConfigList<Config>& list, Rarity rarity) {
    return Where(list, [&](const Config& config) { return config._rarity == rarity; });
}

ConfigList<TroopConfig> OfType(const ConfigList<TroopConfig>& list, GameEntityType type) {
    return Where(list, [&](const TroopConfig& config) { return config._type == type; });
}

// The reference points into the given vector and lasts only as long as that vector is left
// unchanged.
template <class Table>
const Table& StarTable(const std::vector<Table>& tables, Rarity rarity) {
    for (const Table& table : tables) {
        if (table._rarity == rarity)
            return table;
    }
    // There is no neutral table to fall back on, so a rarity without one throws instead of giving
    // a made-up price or chance.
    throw std::out_of_range("No star table for the rarity " + NameOf(rarity));
}

} // namespace

void TroopDataMng::Describe(Type<TroopDataMng>& type) {
    type.Inject("_files", &TroopDataMng::_files);
    type.Field("_abilityData", &TroopDataMng::_abilityData);
    type.Field("_troopData", &TroopDataMng::_troopData);
    type.Field("_heroData", &TroopDataMng::_heroData);
    type.Field("_enemyData", &TroopDataMng::_enemyData);
    type.Field("_dragonData", &TroopDataMng::_dragonData);
    type.Field("_skillConfig", &TroopDataMng::_skillConfig);
    type.Field("_heroItemData", &TroopDataMng::_heroItemData);
    type.Field("_runeItemData", &TroopDataMng::_runeItemData);
    type.Field("_dragonStarConfig", &TroopDataMng::_dragonStarConfig);
    type.Field("_heroSlotUnlock", &TroopDataMng::_heroSlotUnlock);
    type.Field("_skillSlotUnlock", &TroopDataMng::_skillSlotUnlock);
    type.Field("_dragonSlotUnlock", &TroopDataMng::_dragonSlotUnlock);
    type.Field("_runeSlotUnlock", &TroopDataMng::_runeSlotUnlock);
    type.Field("_heroItemSlotUnlock", &TroopDataMng::_heroItemSlotUnlock);
    // Holds the prices of dragon stars; the similarly named _dragonStarConfig holds level caps and
    // chances.
    type.Field("DragonStarUpgradeCofig", &TroopDataMng::DragonStarUpgradeCofig);
    type.Field("_heroItemMeshData", &TroopDataMng::_heroItemMeshData);
    type.Field("_ItemBowData", &TroopDataMng::_ItemBowData);
    type.Field("_itemStarUpConfig", &TroopDataMng::_itemStarUpConfig);
    type.Field("_itemConfigFile", &TroopDataMng::_itemConfigFile);
}

// Registration comes last, so whoever finds the catalogue through the context gets loaded
// equipment and scaled dragons.
void TroopDataMng::OnDependenciesReady() {
    ZORBehaviour::OnDependenciesReady();
    for (const auto& meshes : {_heroItemMeshData, _ItemBowData}) {
        if (meshes)
            meshes->BindData();
    }
    LoadItemFromFile();
    // Scales the records in place: an attack of 10 becomes 20 for later readers. It must run once
    // per load, as a second pass would make it 40.
    for (const auto& dragon : _dragonData)
        dragon->_attribute._atk *= kDragonAttackFactor;
    LocalContext().Register<TroopDataMng>(this);
}

// Replaces the whole list, including numbers rolled by BuildItemConfig and anything set through
// the described field. Pointers handed out earlier keep the old records alive but no longer belong
// to the catalogue. The file reference must be set.
void TroopDataMng::LoadItemFromFile() {
    _heroItemData = _itemConfigFile->Parse<ConfigList<HeroItemConfig>>();
}

// A type outside the three handled here ends like an unknown id, with an error and null. Enemies
// are not searched; they have GetEnemy.
std::shared_ptr<TroopConfig> TroopDataMng::GetTroopConfigById(std::string_view id, GameItemType type) const {
    std::shared_ptr<TroopConfig> config;
    if (type == GameItemType::Dragon)
        config = FindById(_dragonData, id);
    else if (type == GameItemType::Hero)
        config = FindById(_heroData, id);
    else if (type == GameItemType::Troop)
        config = FindById(_troopData, id);
    if (!config)
        Log::Error("This Troop is not implemented yet: {}", id);
    return config;
}

// Failures differ by type: an unknown skill, equipment or rune id gives null silently, while the
// troop types and unhandled types also log an error.
std::shared_ptr<ItemDataGeneral> TroopDataMng::GetGeneralData(std::string_view id, GameItemType type) const {
    switch (type) {
    case GameItemType::Troop:
    case GameItemType::Hero:
    case GameItemType::Dragon:
        return GetTroopConfigById(id, type);
    case GameItemType::Skill:
        return GetSkill(id);
    case GameItemType::HeroItem:
        return GetHeroItem(id);
    case GameItemType::Rune:
        return GetRuneItem(id);
    default:
        Log::Error("can't get config for: {}", id);
        return nullptr;
    }
}

std::shared_ptr<HeroItemConfig> TroopDataMng::GetHeroItem(std::string_view id) const {
    return FindById(_heroItemData, id);
}

std::shared_ptr<MagiRuneConfig> TroopDataMng::GetRuneItem(std::string_view id) const {
    return FindById(_runeItemData, id);
}

std::shared_ptr<MagicSkillConfig> TroopDataMng::GetSkill(std::string_view id) const {
    return FindById(_skillConfig, id);
}

std::shared_ptr<TroopConfig> TroopDataMng::GetEnemy(std::string_view id) const {
    return FindById(_enemyData, id);
}

std::shared_ptr<AbilityConfig> TroopDataMng::GetAbility(std::string_view id) const {
    return FindById(_abilityData, id);
}

// Keeps only entries whose own type is Troop, so it can be shorter than _troopData, which
// GetTroopConfigById searches unfiltered.
ConfigList<TroopConfig> TroopDataMng::AllTroops() const {
    return OfType(_troopData, GameEntityType::Troop);
}

ConfigList<TroopConfig> TroopDataMng::GetTroopsByRarity(Rarity rarity) const {
    return OfRarity(AllTroops(), rarity);
}

// Filters by type as well as rarity, whereas AllDragons returns the raw list.
ConfigList<TroopConfig> TroopDataMng::GetDragonByRarity(Rarity rarity) const {
    return OfRarity(OfType(_dragonData, GameEntityType::Dragon), rarity);
}

ConfigList<TroopConfig> TroopDataMng::GetHeroesByRarity(Rarity rarity) const {
    return OfRarity(OfType(_heroData, GameEntityType::Hero), rarity);
}

ConfigList<MagicSkillConfig> TroopDataMng::GetSkillsByRarity(Rarity rarity) const {
    return OfRarity(_skillConfig, rarity);
}

ConfigList<HeroItemConfig> TroopDataMng::GetHeroItemsByRarity(Rarity rarity) const {
    return OfRarity(_heroItemData, rarity);
}

ConfigList<MagiRuneConfig> TroopDataMng::GetRuneItemsByRarity(Rarity rarity) const {
    return OfRarity(_runeItemData, rarity);
}

// The limit is tested before the table is sought, so level 11 gives -1 even for a rarity without a
// table. Level 10 still reads entry 10. The -1 keeps "no further star" apart from a chance of 0
// percent.
int TroopDataMng::GetItemStarUpRate(int level, Rarity rarity) const {
    if (level > ItemStarUpgradeByRarity::kMaxStar)
        return -1;
    return StarTable(_itemStarUpConfig, rarity)._rate.at(AsIndex(level));
}

// A 0 can also be a price in the table; only the rate's -1 tells for certain that the level is
// past the last star.
int TroopDataMng::GetItemStarUpRequirement(int level, Rarity rarity) const {
    if (level > ItemStarUpgradeByRarity::kMaxStar)
        return 0;
    return StarTable(_itemStarUpConfig, rarity)._requirementList.at(AsIndex(level));
}

int TroopDataMng::GetItemStarUpBonus(int level, Rarity rarity) const {
    if (level > ItemStarUpgradeByRarity::kMaxStar)
        return 0;
    return StarTable(_itemStarUpConfig, rarity)._bonusPercent.at(AsIndex(level));
}

// Stars count from 1, so toStar must be at least 1. With three prices, star 3 reads entry 2 and
// star 4 costs 0. The table is sought first, so a rarity without one throws whatever the star.
int TroopDataMng::GetDragonStarUpRequirement(Rarity rarity, int toStar) const {
    const std::vector<int>& prices = StarTable(DragonStarUpgradeCofig, rarity)._requirementList;
    return toStar <= std::ssize(prices) ? prices.at(AsIndex(toStar - 1)) : 0;
}

// The lists are read after the wait, so edits made during those three seconds are written too. The
// object must outlive the wait, because the coroutine goes on using its members.
Task<> TroopDataMng::SaveData() {
    co_await Delay(kExportDelayMs);
    Files& files = *_files;
    files.Write("DragonConfig.bd", ToJson(_dragonData));
    files.Write("ItemConfig.bd", ToJson(_heroItemData));
}

} // namespace fh
