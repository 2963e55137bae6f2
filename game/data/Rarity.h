#pragma once

#include <string_view>

namespace fh {

/// How rare an item is, from the commonest up.
enum class Rarity { COMMON, UN_COMMON, RARE, EPIC, LEGEND, MYTHIC, EXOTIC };
constexpr std::string_view EnumNames(Rarity) {
    return "COMMON UN_COMMON RARE EPIC LEGEND MYTHIC EXOTIC";
}

inline constexpr int kRarityCount = 7;

} // namespace fh
