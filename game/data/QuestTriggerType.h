/*
 * Lists the deeds as an enum and gives their names as one string separated by spaces. The
 * EnumNames overload ignores the value of its argument and uses only its type, so a caller can
 * pick the right list by passing any value of the enum. Names and enumerators match by position,
 * so both lists must change together.
 */
#pragma once

#include <string_view>

namespace fh {

/// The deeds that quests count.
enum class QuestTriggerType {
    // Values count up from 0 in the order written, so Win_Stage is 3 and its name is the fourth in
    // the string. Inserting a deed in the middle shifts the number of each one after it.
    Login,
    CheckIn_Shop,
    Kill_Enemy,
    Win_Stage,
    Summon_Equipment,
    Summon_Dragon,
    Summon_Skill,
    Upgrade_Atk,
    Upgrade_HP,
    Upgrade_HP_Regen,
    Upgrade_Crit,
    Upgrade_Crit_Damage,
    Win_Coin_Dungeon,
    Win_Cash_Dungeon,
    Win_Shared_Dungeon,
    View_Ads,
    Enhanced_Troop,
    ClaimDailyQuest,
    CompleteDailyQuest,
    Fight_Stage_XTimes,
    Fight_DungeonCoin_XTimes,
    Fight_DungeonCash_XTimes,
    Fight_DungeonShare_XTimes,
    Play_Rollet,
    Active_Boost,
    StarUpDragon_toLvl,
    LevelUpHero_toLvl,
    StarUpItem,
    Win_MageRune_Dungeon,
    Fight_DungeonMageRune_XTimes,
    Summon_Rune,
    StarUpHero_toLvl,
    StarUpDrago_xTimes,
    StarUpItem_xTimes,
    Equip_Num_Dragon,
    Equip_Num_Skill,
    Equip_Num_Rune,
    Upgrade_Dragon_Atk,
    Upgrade_Dragon_HP,
    Upgrade_Dragon_HP_Regen
};
constexpr std::string_view EnumNames(QuestTriggerType) {
    // Adjacent literals join into one, so the space that ends each piece but the last keeps two
    // names from running together.
    return "Login CheckIn_Shop Kill_Enemy Win_Stage Summon_Equipment Summon_Dragon Summon_Skill Upgrade_Atk "
           "Upgrade_HP Upgrade_HP_Regen Upgrade_Crit Upgrade_Crit_Damage Win_Coin_Dungeon Win_Cash_Dungeon "
           "Win_Shared_Dungeon View_Ads Enhanced_Troop ClaimDailyQuest CompleteDailyQuest Fight_Stage_XTimes "
           "Fight_DungeonCoin_XTimes Fight_DungeonCash_XTimes Fight_DungeonShare_XTimes Play_Rollet Active_Boost "
           "StarUpDragon_toLvl LevelUpHero_toLvl StarUpItem Win_MageRune_Dungeon Fight_DungeonMageRune_XTimes "
           "Summon_Rune StarUpHero_toLvl StarUpDrago_xTimes StarUpItem_xTimes Equip_Num_Dragon Equip_Num_Skill "
           "Equip_Num_Rune Upgrade_Dragon_Atk Upgrade_Dragon_HP Upgrade_Dragon_HP_Regen";
}

} // namespace fh
