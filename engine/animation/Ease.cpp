/*
 * Maps the easing names to tweeny's curve functions through a table indexed by the enum's value,
 * so the enum, its names and the table must keep one order.
 */
#include "engine/animation/Ease.h"

#include <tweeny/tweeny.h>

#include <array>

namespace fh {

namespace {

using Curve = float (*)(float time, float from, float to);
using Curves = tweeny::easing;

// In the order of `Ease`.
constexpr std::array<Curve, 17> kCurves = {
    Curves::linearEasing::run<float>,         Curves::sinusoidalInEasing::run<float>,
    Curves::sinusoidalOutEasing::run<float>,  Curves::sinusoidalInOutEasing::run<float>,
    Curves::quadraticInEasing::run<float>,    Curves::quadraticOutEasing::run<float>,
    Curves::quadraticInOutEasing::run<float>, Curves::cubicInEasing::run<float>,
    Curves::cubicOutEasing::run<float>,       Curves::cubicInOutEasing::run<float>,
    Curves::backInEasing::run<float>,         Curves::backOutEasing::run<float>,
    Curves::backInOutEasing::run<float>,      Curves::bounceInEasing::run<float>,
    Curves::bounceOutEasing::run<float>,      Curves::bounceInOutEasing::run<float>,
    Curves::elasticOutEasing::run<float>};

} // namespace

float Eased(Ease ease, float time) {
    // Times outside 0 to 1 are caught here, so callers may pass a time before the start or past
    // the end, and the ends carry no rounding error.
    if (time <= 0)
        return 0;
    if (time >= 1)
        return 1;
    // An enum value beyond the table throws.
    return kCurves.at(static_cast<std::size_t>(ease))(time, 0, 1);
}

} // namespace fh
