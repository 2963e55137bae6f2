#pragma once

#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <vector>

namespace fh {

/// The value at `share` of the way along evenly spaced stops; `fallback` when there are none.
template <class Value>
Value SampleRamp(const std::vector<Value>& stops, float share, Value fallback) {
    if (stops.empty())
        return fallback;
    const float place = Clamp01(share) * static_cast<float>(stops.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    const Value& from = stops[index];
    const Value& to = stops[std::min(index + 1, stops.size() - 1)];
    if constexpr (std::is_same_v<Value, Color>)
        return Mix(from, to, place - static_cast<float>(index));
    else
        return glm::mix(from, to, place - static_cast<float>(index));
}

/// A random value of a range that is given as one number or as its two ends.
inline float PickFrom(const std::vector<float>& range, Random& random) {
    return SampleRamp(range, random.Value(), 0.0f);
}

} // namespace fh
