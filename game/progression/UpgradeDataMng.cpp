/*
 * Computes prices, card needs, stats and bonuses from level tables, on request and without storing
 * the results. Banded growth goes through WalkBands, which splits the way up from level 1 and lets
 * a callback add or multiply each band's share. Catalogue values are copied before they grow, so
 * the shared configs keep their base numbers. Prices come from a dictionary that
 * OnDependenciesReady fills, so it has to run first. Only the dragon star bonus reads the player's
 * save.
 */
#include "game/progression/UpgradeDataMng.h"

#include "engine/assets/ContentCheck.h"
#include "game/data/TroopDataMng.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/AttributeLayers.h"

namespace fh {
namespace {

const RegisterType<UpgradeDataMng, ZORBehaviour> kUpgradeDataMng("UpgradeDataMng");

/// Gives `apply` each band on the way from level 1 to `level`, with the levels spent in it.
template <class Band, class Apply>
void WalkBands(const std::vector<Band>& bands, int level, Apply apply) {
    // Level 1 is the base and takes no steps. With bands ending at 10 and 20, level 15 gives 9
    // steps to the first and 5 to the second, 14 in all. The bands must ascend by `_level`; levels
    // beyond the last band add nothing.
    int previous = 1;
    for (const Band& band : bands) {
        // A level equal to a band's end still goes on to the next band, with 0 steps, so callbacks
        // must cope with 0.
        if (band._level > level)
            return apply(band, level - previous);
        apply(band, band._level - previous);
        previous = band._level;
    }
}

// Growth finds its target by attribute type: growth for a type that the base bonus lacks is
// dropped, and only the first layer of a type grows.
template <class Config>
std::vector<AttributeLayer> GrownOwnedBonus(const std::shared_ptr<Config>& item, int level) {
    if (!item)
        return {};
    std::vector<AttributeLayer> layers = item->_ownedBonusBase._config;
    // Level 0 would give the first band -1 steps and shrink the bonus, so it gets the plain base
    // values, as level 1 does.
    if (level == 0)
        return layers;
    WalkBands(item->_attributeUpgradeConfig, level, [&](const auto& band, int steps) {
        for (const AttributeLayer& growth : band._OwnedBonusconfig) {
            const auto target = std::ranges::find(layers, growth._type, &AttributeLayer::_type);
            if (target != layers.end())
                UpgradeDataMng::ApplyOwnedBonus(growth, *target, steps);
        }
    });
    return layers;
}

// Levels 0 and 1 both give 0; 5 per level gives 15 at level 4. The 64-bit product keeps large
// values from overflowing int before the conversion.
float GrowthAboveFirstLevel(int perLevel, int level) {
    return static_cast<float>(std::int64_t{perLevel} * (std::max(level, 1) - 1));
}

// There are no bands here: each layer gets the same flat addition, whatever its attribute type.
std::vector<AttributeLayer> HeroItemOwnedBonus(const std::shared_ptr<HeroItemConfig>& item, int level) {
    if (!item)
        return {};
    std::vector<AttributeLayer> layers = item->_ownedBonusBase._config;
    for (AttributeLayer& layer : layers)
        layer._value += GrowthAboveFirstLevel(item->_ownerBonusPerLvl, level);
    return layers;
}

// Decides which stats the level factors may touch. ApplyBonus ignores an upgrade of another type,
// so a stat missing here stays flat even if the tables list it.
bool GrowsWithLevel(EntityAttributeType type) {
    using enum EntityAttributeType;
    return type == HP || type == HP_REGEN || type == ATK || type == AtkSPD || type == CRITRATE || type == CRITDAME ||
           type == ATKRANGE;
}

} // namespace

void UpgradeDataMng::Describe(Type<UpgradeDataMng>& type) {
    type.Field("_troopUpgrade", &UpgradeDataMng::_troopUpgrade);
    type.Field("_skillUpgrade", &UpgradeDataMng::_skillUpgrade);
    type.Field("_heroUpgrade", &UpgradeDataMng::_heroUpgrade);
    type.Field("_troopStarUpgrade", &UpgradeDataMng::_troopStarUpgrade);
    type.Field("_heroItemUpgradeConfig", &UpgradeDataMng::_heroItemUpgradeConfig);
    type.Field("_attributeCost", &UpgradeDataMng::_attributeCost);
    type.Inject("_troopDataMng", &UpgradeDataMng::_troopDataMng);
    type.Inject("_userData", &UpgradeDataMng::_userData);
}

// A later entry replaces an earlier one of the same attribute type. The dictionary is complete
// before the manager registers itself, so whoever finds it in the context can ask for prices.
void UpgradeDataMng::OnDependenciesReady() {
    for (const AttributeUpgradeCost& cost : _attributeCost)
        _attributeCostDict[cost._attributeType] = cost;
    LocalContext().Register<UpgradeDataMng>(this);
}

void UpgradeDataMng::Validate(ContentCheck& check) const {
    // These types reach the three different lists in GetUpgradeConfig: hero items the troop list,
    // skills their own, and dragons the one shared with heroes and runes.
    for (const GameItemType type : {GameItemType::HeroItem, GameItemType::Skill, GameItemType::Dragon}) {
        for (const EnumTable::Entry& rarity : EnumTableOf<Rarity>().Entries()) {
            const TroopUpgradeByRarity* table = GetUpgradeConfig(type, static_cast<Rarity>(rarity.value));
            check.Require(table && table->_baseRequire >= 1,
                          fmt::format("{} levels of rarity {} must cost cards", NameOf(type), rarity.name));
        }
    }
}

BigDouble UpgradeDataMng::GetAttributeUpgradeCost(int level, EntityAttributeType type) const {
    const AttributeUpgradeCost* cost = _attributeCostDict.Find(type);
    if (!cost)
        return BigDouble::Zero;
    if (level == 0)
        return cost->_baseCost;
    // With a base of 100 and a factor of 1.07, level 2 costs 100 × 1.1449 = 114.49.
    return BigDouble(cost->_baseCost) * BigDouble::Pow(cost->_raisePercen, level);
}

// Types not named here fall back to the troop list. The result points into this object's own
// vectors, so callers must not delete it or keep it longer than the manager; nullptr means that
// the rarity has no table.
const TroopUpgradeByRarity* UpgradeDataMng::GetUpgradeConfig(GameItemType type, Rarity rarity) const {
    const bool likeHeroes = type == GameItemType::Hero || type == GameItemType::Dragon || type == GameItemType::Rune;
    const auto& tables = likeHeroes ? _heroUpgrade : type == GameItemType::Skill ? _skillUpgrade : _troopUpgrade;
    const auto table = std::ranges::find(tables, rarity, &TroopUpgradeByRarity::_rarity);
    return table == tables.end() ? nullptr : &*table;
}

// With a base of 10 and bands that add 2 up to level 10 and 5 up to level 20, level 12 takes 10 +
// 9 × 2 + 2 × 5 = 38 cards.
int UpgradeDataMng::GetRequirementAtLevel(int level, const TroopUpgradeByRarity& table) {
    int cards = table._baseRequire;
    WalkBands(table._config, level, [&](const AttributeUpgradeByLevel& band, int steps) {
        // The conversion to whole cards comes once per band, so a fractional addition first builds
        // up over the band's levels.
        cards += Saturate(band._requireLvlUpAdd * static_cast<float>(steps));
    });
    return cards;
}

int UpgradeDataMng::GetRequirementAtLvl(int level, Rarity rarity, GameItemType type) const {
    const TroopUpgradeByRarity* table = GetUpgradeConfig(type, rarity);
    return table ? GetRequirementAtLevel(level, *table) : 0;
}

UpgradeDataMng::LevelUp UpgradeDataMng::TryUpgradeLevel(int currentLevel, GameItemType type, Rarity rarity,
                                                        int cardsHeld) const {
    LevelUp result{.nextLevel = currentLevel};
    const TroopUpgradeByRarity* table = GetUpgradeConfig(type, rarity);
    // Buys one level at a time, as each has its own price. If levels 2 and 3 cost 12 and 14, 25
    // cards lead from level 1 to 2 and use 12, since the 13 left are too few. Without a table the
    // level stays and no card is used.
    while (table && result.nextLevel < table->_maxLevel) {
        const int needed = GetRequirementAtLevel(result.nextLevel + 1, *table);
        if (cardsHeld - result.cardsUsed < needed)
            break;
        result.cardsUsed += needed;
        ++result.nextLevel;
    }
    return result;
}

std::optional<EntityAttribute> UpgradeDataMng::GetAttributeAtLevel(const std::string& id, GameItemType type,
                                                                   int level) const {
    if (type != GameItemType::Troop && type != GameItemType::Hero && type != GameItemType::Dragon)
        return std::nullopt;
    const auto config = _troopDataMng->GetTroopConfigById(id, type);
    if (!config)
        return std::nullopt;
    // The growth below writes into the stats, so it needs a copy of its own.
    EntityAttribute stats = config->_attribute.Clone();
    if (level == 0)
        return stats;
    WalkBands(config->_attributeUpgradeConfig, level, [&](const TroopAttributeUpgradeByLevel& band, int steps) {
        for (const AttributeUpgrade& upgrade : band._config)
            ApplyBonus(upgrade, stats, steps);
    });
    // The star percentages act on the stats after level growth. Level 0 has returned by now and
    // gets no star bonus.
    if (type == GameItemType::Dragon)
        return stats + stats * (GetDragonStarBonus(id) / 100);
    return stats;
}

// Growth compounds: a factor of 1.1 over 2 steps turns 100 into 121, and the next band multiplies
// that result.
void UpgradeDataMng::ApplyBonus(const AttributeUpgrade& upgrade, EntityAttribute& stats, int steps) {
    const EntityAttributeType type = upgrade._attributeType;
    if (steps != 0 && GrowsWithLevel(type))
        stats.SetValueByType(type, stats.GetValueByType(type) * std::pow(upgrade._mul, static_cast<float>(steps)));
}

EntityAttribute UpgradeDataMng::GetDragonStarBonus(const std::string& id) const {
    EntityAttribute bonus(0);
    const int stars = _userData->MasterData()._troopData.GetItemData(id, GameItemType::Dragon)->Star().Value();
    // The first star earns nothing; the bonus starts with the second.
    if (stars <= 1)
        return bonus;
    if (const auto dragon = _troopDataMng->GetTroopConfigById(id, GameItemType::Dragon))
        AddLayers(bonus, EarnedLayers(dragon->_starBonus, stars));
    return bonus;
}

SkillUpgradeableAttribute UpgradeDataMng::GetSkillAttributeAtLevel(const std::string& id, int level) const {
    const auto skill = _troopDataMng->GetSkill(id);
    if (!skill)
        return {};
    auto values = SkillUpgradeableAttribute::CloneFrom(*skill);
    if (level == 0)
        return values;
    // Skill levels add instead of multiplying: a base of 100 with 5 per level gives 115 at level
    // 4.
    WalkBands(skill->_attributeUpgradeConfig, level, [&](const SkillAttributeUpgradeByLevel& band, int steps) {
        values._bonusDamage += band._damageBonus * static_cast<float>(steps);
        values._activeTime += band._activeTime * static_cast<float>(steps);
    });
    return values;
}

std::vector<AttributeLayer> UpgradeDataMng::GetOwnedBonusAtLevel(const std::string& id, GameItemType type,
                                                                 int level) const {
    switch (type) {
    case GameItemType::Skill:
        return GrownOwnedBonus(_troopDataMng->GetSkill(id), level);
    case GameItemType::Rune:
        return GrownOwnedBonus(_troopDataMng->GetRuneItem(id), level);
    case GameItemType::Hero:
    case GameItemType::Dragon:
        return GrownOwnedBonus(_troopDataMng->GetTroopConfigById(id, type), level);
    case GameItemType::HeroItem:
        return HeroItemOwnedBonus(_troopDataMng->GetHeroItem(id), level);
    default:
        return {};
    }
}

// Percentages and flat amounts must not be summed, so a mismatch is logged and leaves `target` as
// it was.
void UpgradeDataMng::ApplyOwnedBonus(const AttributeLayer& growth, AttributeLayer& target, int steps) {
    if (growth._valueType != target._valueType)
        return Log::Error("!!!! Value type doesn't match");
    target._value += growth._value * static_cast<float>(steps);
}

AttributeLayer UpgradeDataMng::GetItemAttributeAtLevel(const std::string& id, int level) const {
    const auto item = _troopDataMng->GetHeroItem(id);
    if (!item)
        return {};
    AttributeLayer main = item->_mainAttributes;
    main._value += GrowthAboveFirstLevel(item->_mainValueIncreasePerLvl, level);
    return main;
}

AttributeLayer UpgradeDataMng::GetItemMainAttribute(const std::string& id, int level, int star) const {
    const auto item = _troopDataMng->GetHeroItem(id);
    if (!item)
        return {};
    // Levels come first and stars multiply the sum: 10 plus 2 per level is 20 at level 6, and a
    // star bonus of 50 percent makes it 30.
    AttributeLayer main = GetItemAttributeAtLevel(id, level);
    const auto starPercent = static_cast<float>(_troopDataMng->GetItemStarUpBonus(star, item->_rarity));
    main._value *= 1 + starPercent / 100;
    return main;
}

AttributeLayer UpgradeDataMng::GetRuneAttributeAtLevel(const std::string& id, int level) const {
    const auto rune = _troopDataMng->GetRuneItem(id);
    if (!rune)
        return {};
    // The first layer is the main stat, and the first factor of the first band serves for all
    // levels. `at` throws if one of these lists is empty.
    AttributeLayer main = rune->_mainAttribute._config.at(0);
    main._value *= std::pow(rune->_attributeUpgradeConfig.at(0)._config.at(0)._mul, static_cast<float>(level));
    return main;
}

} // namespace fh
