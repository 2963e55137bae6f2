#pragma once

#include "game/data/EntityAttribute.h"

#include <span>

namespace fh {

/// Adds each layer's value to the stat of its type.
inline void AddLayers(EntityAttribute& stats, std::span<const AttributeLayer> layers) {
    for (const AttributeLayer& layer : layers)
        stats.AddValueByType(layer._type, layer._value);
}

/// Of a list with a layer for each star (or level) above the first, those that `stars` have earned.
inline std::span<const AttributeLayer> EarnedLayers(std::span<const AttributeLayer> layers, int stars) {
    const auto earned = static_cast<std::size_t>(std::max(stars, 1) - 1);
    return layers.first(std::min(earned, layers.size()));
}

} // namespace fh
