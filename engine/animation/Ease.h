#pragma once

#include <string_view>

namespace fh {

/// How a movement spreads over its time.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    OutElastic
};

constexpr std::string_view EnumNames(Ease) {
    return "Linear InSine OutSine InOutSine InQuad OutQuad InOutQuad InCubic OutCubic InOutCubic InBack OutBack "
           "InOutBack InBounce OutBounce InOutBounce OutElastic";
}

/// The share of the way covered after `time` of 1: exactly 0 and 1 at the ends, and possibly beyond them in between.
float Eased(Ease ease, float time);

} // namespace fh
