/*
 * Numbers the kinds of balance from 0 for `Coin` to 23 for `Dragon_Raid_Key_Ads` and spells out
 * their names as text, so that a value and its name are matched by position alone.
 */
#pragma once

#include <string_view>

namespace fh {

/// Everything that is held as a balance: money, keys, advertisement allowances and passes.
enum class CurrencyType {
    Coin,
    Cash,
    Key_CoinMode,
    Key_CashMode,
    Key_ShareMode,
    Hero_share,
    Key_CoinMode_Ads,
    Key_CashMode_Ads,
    Key_SharenMode_Ads,
    Summon_Troop_Ads,
    Summon_Hero_Ads,
    Summon_Skill_Ads,
    No_ads,
    Auto_Boost,
    No_ads_7day,
    Star_stone,
    Item_Awaken_Stone,
    Battle_pass_01,
    Key_MagicRune,
    Key_MagicRune_Ads,
    Summon_Rune_Ads,
    Rune_Summon_Stone,
    Dragon_Raid_Key,
    Dragon_Raid_Key_Ads
};
// The argument only picks the overload; its value is not read. An added enumerator needs its name
// at the same position here, with a space kept between names where the literal is split.
constexpr std::string_view EnumNames(CurrencyType) {
    return "Coin Cash Key_CoinMode Key_CashMode Key_ShareMode Hero_share Key_CoinMode_Ads Key_CashMode_Ads "
           "Key_SharenMode_Ads Summon_Troop_Ads Summon_Hero_Ads Summon_Skill_Ads No_ads Auto_Boost No_ads_7day "
           "Star_stone Item_Awaken_Stone Battle_pass_01 Key_MagicRune Key_MagicRune_Ads Summon_Rune_Ads "
           "Rune_Summon_Stone Dragon_Raid_Key Dragon_Raid_Key_Ads";
}

} // namespace fh
