#pragma once

#include <string_view>

namespace fh {

/// The kinds of item a player can own.
enum class GameItemType { Troop, Hero, Skill, Form, Dragon, HeroItem, Rune };
constexpr std::string_view EnumNames(GameItemType) {
    return "Troop Hero Skill Form Dragon HeroItem Rune";
}

/// What a catalogue record describes.
enum class GameEntityType { Troop, Hero, Enemy, Skill, Dragon, Hero_Equipment, Rune };
constexpr std::string_view EnumNames(GameEntityType) {
    return "Troop Hero Enemy Skill Dragon Hero_Equipment Rune";
}

} // namespace fh
