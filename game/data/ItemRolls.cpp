// The authoring routine that rolls the numbers of the hero's equipment.

#include "game/data/TroopDataMng.h"

#include <array>
#include <cmath>

namespace fh {
namespace {

/// The percentages that the items of one rarity are rolled around.
struct ItemScale {
    // The middle of the range for an item's main attribute; a quarter of it also sets the middle
    // for its set bonuses.
    float mainStat;
    float ownedBonus;
    int ownedBonusPerLevel;
};

// Rows stand in the order of Rarity, because BuildItemConfig uses the enum's number as the index;
// a new rarity needs a row at the same position.
constexpr std::array<ItemScale, kRarityCount> kScales{
    {{10, 2, 1}, {20, 4, 1}, {40, 8, 2}, {80, 16, 3}, {160, 32, 5}, {320, 64, 8}, {640, 128, 12}}};
constexpr float kSpread = 0.15f;
constexpr float kSetBonusShare = 0.25f;
constexpr int kLevelsToDoubleMainStat = 20;
constexpr int kLeastMainStatGrowth = 2;

AttributeLayer Roll(EntityAttributeType type, float around) {
    // The rounding can swallow the spread: around 2 gives 1.7 to 2.3 and so 2 each time, while
    // around 40 gives whole numbers from 34 to 46.
    const float value = std::round(around * Random::Cosmetic().Range(1 - kSpread, 1 + kSpread));
    return {type, ValueType::PERCENT, value, OwnedBonusLayer::HeroItemLayer};
}

EntityAttributeType MainStatOf(HeroItemType slot) {
    if (slot == HeroItemType::SHILD || slot == HeroItemType::ARMOR)
        return EntityAttributeType::HP;
    return slot == HeroItemType::HEAD ? EntityAttributeType::HP_REGEN : EntityAttributeType::ATK;
}

// Rewrites set bonuses for rare and epic items alone; other rarities, and items without a set,
// keep what they had. Conditions and attributes are filled in equal number.
void RollSetBonus(HeroItemConfig& item, float around) {
    if (item._equipmentSet == HeroEqipmentSet::NONE)
        return;
    if (item._rarity == Rarity::RARE) {
        item._setAttributeCondition = {2};
        item._setAttribute._config = {Roll(EntityAttributeType::ATK, around)};
    } else if (item._rarity == Rarity::EPIC) {
        item._setAttributeCondition = {2, 3};
        item._setAttribute._config = {Roll(EntityAttributeType::ATK, around), Roll(EntityAttributeType::HP, around)};
    }
}

} // namespace

void TroopDataMng::BuildItemConfig() {
    for (const auto& item : _heroItemData) {
        const ItemScale& scale = kScales.at(static_cast<std::size_t>(item->_rarity));
        const EntityAttributeType stat = MainStatOf(item->_itemType);
        // A helmet's main attribute is regeneration, but owning it raises HP, as with shields and
        // armour.
        const EntityAttributeType ownedStat = stat == EntityAttributeType::ATK ? stat : EntityAttributeType::HP;
        item->_mainAttributes = Roll(stat, scale.mainStat);
        item->_ownedBonusBase._config = {Roll(ownedStat, scale.ownedBonus)};
        // Integer division of the value just rolled, so it must follow the main roll: 92 gives 4,
        // while 11 gives 0 and is lifted to 2 below.
        const int growth = static_cast<int>(item->_mainAttributes._value) / kLevelsToDoubleMainStat;
        item->_mainValueIncreasePerLvl = std::max(growth, kLeastMainStatGrowth);
        item->_ownerBonusPerLvl = scale.ownedBonusPerLevel;
        RollSetBonus(*item, scale.mainStat * kSetBonusShare);
    }
}

} // namespace fh
