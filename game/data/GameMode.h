#pragma once

#include <string_view>

namespace fh {

/// The campaign, the four dungeons and the raid.
enum class GameMode {
    NORMAL_MODE,
    CASH_DUNGEON_MODE,
    COIN_DUNGEON_MODE,
    HERO_SHARE_DUNGEON_MODE,
    MAGE_RUNE_MODE,
    DARK_DRAGON_MODOE
};
constexpr std::string_view EnumNames(GameMode) {
    return "NORMAL_MODE CASH_DUNGEON_MODE COIN_DUNGEON_MODE HERO_SHARE_DUNGEON_MODE MAGE_RUNE_MODE "
           "DARK_DRAGON_MODOE";
}

} // namespace fh
