#pragma once

#include <string_view>

namespace fh {

/// The hero's equipment slots; a slot's number is its value.
enum class HeroItemType { WEAPON_Sword, SHILD, ARMOR, HEAD, WEAPON_Bow, WEAPON_Swand, WEAPON_TH_Sword };
constexpr std::string_view EnumNames(HeroItemType) {
    return "WEAPON_Sword SHILD ARMOR HEAD WEAPON_Bow WEAPON_Swand WEAPON_TH_Sword";
}

inline constexpr int kHeroItemTypeCount = 7;

/// The sets whose pieces give a bonus when worn together.
enum class HeroEqipmentSet {
    NONE,
    Leather_Set,
    Traveler_Set,
    Worn_Chainmail,
    Apprentice_Robes,
    Huntsman_Gear,
    Reinforced_Chainmail,
    Adept_Mage,
    Shadow_Scout,
    Ironclad_Armor,
    Blessed_Robes,
    Crimson_Knight_Plate,
    Stormcaller_Raiment,
    Dragonhide_Armor,
    Phantom_Stalker_Suit,
    Eldritch_Enchanter_Robes,
    Frozen_Warlord_Gear,
    Celestial_Paladin_Set,
    Abyssal_Overlord_Regalia
};
constexpr std::string_view EnumNames(HeroEqipmentSet) {
    return "NONE Leather_Set Traveler_Set Worn_Chainmail Apprentice_Robes Huntsman_Gear Reinforced_Chainmail "
           "Adept_Mage Shadow_Scout Ironclad_Armor Blessed_Robes Crimson_Knight_Plate Stormcaller_Raiment "
           "Dragonhide_Armor Phantom_Stalker_Suit Eldritch_Enchanter_Robes Frozen_Warlord_Gear "
           "Celestial_Paladin_Set Abyssal_Overlord_Regalia";
}

/// The weapon the hero fights with.
enum class HeroClassType { Class_Sword, Class_Archer, Class_Mage, Class_TH_Sword };
constexpr std::string_view EnumNames(HeroClassType) {
    return "Class_Sword Class_Archer Class_Mage Class_TH_Sword";
}

/// The roles the hero can train in.
enum class PlayerRole { ROLE_NONE, ROLE_KNIGHT, ROLE_ARCHER, ROLE_TANKER, ROLE_WINZARD, ROLE_COUNT };
constexpr std::string_view EnumNames(PlayerRole) {
    return "ROLE_NONE ROLE_KNIGHT ROLE_ARCHER ROLE_TANKER ROLE_WINZARD ROLE_COUNT";
}

} // namespace fh
