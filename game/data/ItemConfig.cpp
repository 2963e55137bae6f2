/*
 * Ties the fields of the item records to the names they are described under, and sorts troop
 * records into item kinds. The small structs for unlocks and level growth are described on their
 * own and appear as element types of lists in the larger records. Those larger records derive from
 * `ItemDataGeneral`, whose virtual getters return the fields named here, so what is stored under
 * these names is what a caller sees through the common interface.
 */
#include "game/data/ItemConfig.h"

namespace fh {

void LockAbilitiesConfig::Describe(Type<LockAbilitiesConfig>& type) {
    type.Field("_abilityID", &LockAbilitiesConfig::_abilityID);
    type.Field("_unlockLevel", &LockAbilitiesConfig::_unlockLevel);
}

// `_mul` and `_add` both start at 0, unlike the stats of an `EntityAttribute`, which start at 1.
void AttributeUpgrade::Describe(Type<AttributeUpgrade>& type) {
    type.Field("_attributeType", &AttributeUpgrade::_attributeType);
    type.Field("_mul", &AttributeUpgrade::_mul);
    type.Field("_add", &AttributeUpgrade::_add);
}

// Each record stands for one band of levels. `_config` holds growth by stat, and
// `_OwnedBonusconfig` holds modifiers in the same form as an item's own bonus.
void TroopAttributeUpgradeByLevel::Describe(Type<TroopAttributeUpgradeByLevel>& type) {
    type.Field("_level", &TroopAttributeUpgradeByLevel::_level);
    type.Field("_config", &TroopAttributeUpgradeByLevel::_config);
    type.Field("_OwnedBonusconfig", &TroopAttributeUpgradeByLevel::_OwnedBonusconfig);
}

// A skill's band has three fixed numbers in place of the list of stats that a troop's band
// carries; the owned bonus has the same form in both.
void SkillAttributeUpgradeByLevel::Describe(Type<SkillAttributeUpgradeByLevel>& type) {
    type.Field("_level", &SkillAttributeUpgradeByLevel::_level);
    type.Field("_damageBonus", &SkillAttributeUpgradeByLevel::_damageBonus);
    type.Field("_activeTime", &SkillAttributeUpgradeByLevel::_activeTime);
    type.Field("_cooldown", &SkillAttributeUpgradeByLevel::_cooldown);
    type.Field("_OwnedBonusconfig", &SkillAttributeUpgradeByLevel::_OwnedBonusconfig);
}

void TroopConfig::Describe(Type<TroopConfig>& type) {
    // `ID` returns this field and `IconPath` builds on it, so an id of `archer` gives
    // `archer_icon`.
    type.Field("_id", &TroopConfig::_id);
    type.Field("_displayName", &TroopConfig::_displayName);
    type.Field("_spawnGroup", &TroopConfig::_spawnGroup);
    type.Field("_description", &TroopConfig::_description);
    type.Field("_rarity", &TroopConfig::_rarity);
    type.Field("_attribute", &TroopConfig::_attribute);
    type.Field("_ability", &TroopConfig::_ability);
    type.Field("_type", &TroopConfig::_type);
    type.Field("_listLockAbility", &TroopConfig::_listLockAbility);
    type.Field("_attributeUpgradeConfig", &TroopConfig::_attributeUpgradeConfig);
    type.Field("_ownedBonusBase", &TroopConfig::_ownedBonusBase);
    type.Field("_instanceRequire", &TroopConfig::_instanceRequire);
    // This name and the next two have no leading underscore, unlike the others; the text must
    // match the member's spelling in the data as well.
    type.Field("HasKill", &TroopConfig::HasKill);
    type.Field("SkillName", &TroopConfig::SkillName);
    type.Field("SkillDesc", &TroopConfig::SkillDesc);
    type.Field("_baseStar", &TroopConfig::_baseStar);
    type.Field("_starBonus", &TroopConfig::_starBonus);
}

GameItemType TroopConfig::ItemType() const {
    // One record type serves several kinds, so the answer depends on `_type`. Whatever is neither
    // a dragon nor a hero counts as a troop, an enemy included, because `GameItemType` has no
    // value for enemies.
    if (_type == GameEntityType::Dragon)
        return GameItemType::Dragon;
    return _type == GameEntityType::Hero ? GameItemType::Hero : GameItemType::Troop;
}

void HeroItemConfig::Describe(Type<HeroItemConfig>& type) {
    type.Field("_id", &HeroItemConfig::_id);
    type.Field("_displayName", &HeroItemConfig::_displayName);
    type.Field("_description", &HeroItemConfig::_description);
    // Does not affect `ItemType`, which is always `HeroItem` for this record even though `_type`
    // starts as `Troop`.
    type.Field("_type", &HeroItemConfig::_type);
    type.Field("_itemType", &HeroItemConfig::_itemType);
    type.Field("_rarity", &HeroItemConfig::_rarity);
    type.Field("_mainAttributes", &HeroItemConfig::_mainAttributes);
    type.Field("_equipmentSet", &HeroItemConfig::_equipmentSet);
    // Runs parallel to the layers of `_setAttribute`: with conditions 2 and 4, the first layer
    // needs two worn pieces and the second needs four. The two lists should therefore have the
    // same length and order.
    type.Field("_setAttributeCondition", &HeroItemConfig::_setAttributeCondition);
    type.Field("_setAttribute", &HeroItemConfig::_setAttribute);
    type.Field("_ownedBonusBase", &HeroItemConfig::_ownedBonusBase);
    // Equipment grows by this whole number and the next one for each level, where the other item
    // records hold a list of level bands.
    type.Field("_mainValueIncreasePerLvl", &HeroItemConfig::_mainValueIncreasePerLvl);
    type.Field("_ownerBonusPerLvl", &HeroItemConfig::_ownerBonusPerLvl);
    type.Field("_equipConditionLvl", &HeroItemConfig::_equipConditionLvl);
}

void MagicSkillConfig::Describe(Type<MagicSkillConfig>& type) {
    type.Field("_id", &MagicSkillConfig::_id);
    type.Field("_name", &MagicSkillConfig::_name);
    type.Field("_abilityId", &MagicSkillConfig::_abilityId);
    type.Field("_desc", &MagicSkillConfig::_desc);
    type.Field("_rarity", &MagicSkillConfig::_rarity);
    type.Field("_baseDamagePecen", &MagicSkillConfig::_baseDamagePecen);
    type.Field("_baseActiveTime", &MagicSkillConfig::_baseActiveTime);
    type.Field("_attributeUpgradeConfig", &MagicSkillConfig::_attributeUpgradeConfig);
    type.Field("_ownedBonusBase", &MagicSkillConfig::_ownedBonusBase);
}

// A rune has no description field, so its `Desc` returns an empty string.
void MagiRuneConfig::Describe(Type<MagiRuneConfig>& type) {
    type.Field("_id", &MagiRuneConfig::_id);
    type.Field("_name", &MagiRuneConfig::_name);
    type.Field("_rarity", &MagiRuneConfig::_rarity);
    // Holds a list of modifiers, whereas the main attribute of equipment is a single one.
    type.Field("_mainAttribute", &MagiRuneConfig::_mainAttribute);
    type.Field("_ownedBonusBase", &MagiRuneConfig::_ownedBonusBase);
    type.Field("_increasePercePerLvl", &MagiRuneConfig::_increasePercePerLvl);
    // Uses the same band type as troops, not the one for skills.
    type.Field("_attributeUpgradeConfig", &MagiRuneConfig::_attributeUpgradeConfig);
}

} // namespace fh
