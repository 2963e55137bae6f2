#pragma once

#include "engine/core/Json.h"

namespace fh {

class GameObject;

/// Resolves the references of content that has no objects of its own: every name is an asset's address.
class AssetResolver : public ReferenceResolver {
public:
    void Resolve(std::string_view name, const ReferenceCodec& codec, void* reference) override;
    MethodCall ResolveCall(std::string_view text) override;

protected:
    /// Whether the reference is to a sprite, a sound or the like, and not to an object or a component.
    static bool IsPlainAsset(const ReferenceCodec& codec);
    /// Stores the object itself, or its first component that fits.
    static void Assign(GameObject& object, const ReferenceCodec& codec, void* reference);
};

} // namespace fh
