#pragma once

#include "engine/core/Type.h"

#include <string>

namespace fh {

/// Names an asset by its GUID, without loading it.
struct AssetReference {
    static void Describe(Type<AssetReference>& type) { type.Field("RuntimeKey", &AssetReference::RuntimeKey); }

    auto operator<=>(const AssetReference&) const = default;

    std::string RuntimeKey;
};

/// A reference to a screen's template.
struct UIModalReference : AssetReference {
    explicit UIModalReference(std::string guid = {}) : AssetReference{std::move(guid)} {}
};

} // namespace fh
