/*
 * Gives a new player the opening balances and books changes to them. Both go through one map from
 * currency type to an observable amount, and that same map is what the save stores. `MasterData`
 * holds this record and builds its defaults before it reads a save, so the constructor runs for
 * returning players as well as new ones.
 */
#include "game/persistence/CurrencyData.h"

namespace fh {

// The name is the key in the save document, so changing it would cut existing saves off from their
// balances.
void CurrencyData::Describe(Type<CurrencyData>& type) {
    type.Field("_currencyDict", &CurrencyData::_currencyDict);
}

CurrencyData::CurrencyData() {
    using enum CurrencyType;
    // In the order of a new save's document.
    constexpr std::pair<CurrencyType, double> kStartingBalances[] = {{Coin, 1000},
                                                                     {Cash, 100},
                                                                     {Hero_share, 0},
                                                                     {Key_CoinMode, 3},
                                                                     {Key_CashMode, 3},
                                                                     {Key_ShareMode, 3},
                                                                     {Key_CoinMode_Ads, 3},
                                                                     {Key_CashMode_Ads, 3},
                                                                     {Key_SharenMode_Ads, 3},
                                                                     {Summon_Hero_Ads, 5},
                                                                     {Summon_Skill_Ads, 5},
                                                                     {Summon_Troop_Ads, 5},
                                                                     {Summon_Rune_Ads, 5},
                                                                     {No_ads, 0},
                                                                     {Auto_Boost, 0},
                                                                     {No_ads_7day, 0},
                                                                     {Star_stone, 0},
                                                                     {Item_Awaken_Stone, 0},
                                                                     {Battle_pass_01, 0},
                                                                     {Rune_Summon_Stone, 500},
                                                                     {Key_MagicRune, 3},
                                                                     {Key_MagicRune_Ads, 3},
                                                                     {Dragon_Raid_Key, 2},
                                                                     {Dragon_Raid_Key_Ads, 2}};
    // Indexing adds the entry before `Set` fills it. Currencies that start at 0 are listed too, so
    // they have an entry from the outset instead of from the first time someone asks for them.
    for (const auto& [type, amount] : kStartingBalances)
        _currencyDict[type].Set(amount);
}

// The getter hands out a const cell, whose `Add` still changes the amount. From a new save, -300
// `Coin` turns 1000 into 700, while -1200 would leave -200.
void CurrencyData::AddCurrency(CurrencyType type, BigDouble value) {
    GetCurrencyByType(type).Add(value);
}

} // namespace fh
