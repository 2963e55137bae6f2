#pragma once

#include <string_view>

namespace fh {

/// The timed boosts. `Count` is no boost.
enum class BlessingType { ATK_Boost, Gold_Boost, SKillCooldown_Boost, HP_Boost, Count };
constexpr std::string_view EnumNames(BlessingType) {
    return "ATK_Boost Gold_Boost SKillCooldown_Boost HP_Boost Count";
}

} // namespace fh
