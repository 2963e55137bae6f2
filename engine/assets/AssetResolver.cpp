/*
 * Fills a reference from an asset's address. Plain assets are set directly; other types are sought
 * on the game object loaded from that address, first the object itself, then its components in
 * order, and the first that the codec accepts is used.
 */
#include "engine/assets/AssetResolver.h"

#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"

namespace fh {

void AssetResolver::Resolve(std::string_view name, const ReferenceCodec& codec, void* reference) {
    if (name.starts_with('@'))
        name.remove_prefix(1);
    const std::type_info& type = IsPlainAsset(codec) ? codec.TargetType() : typeid(GameObject);
    // Checked before loading, so the error can name both type and address.
    if (!Assets::Locate(type, name))
        throw DataError(fmt::format("there is no {} at the address \"{}\"", TypeInfo::NameOf(type), name));
    if (IsPlainAsset(codec))
        codec.Set(reference, &Assets::Load(type, name));
    else
        Assign(*Assets::Load<GameObject>(name), codec, reference);
}

MethodCall AssetResolver::ResolveCall(std::string_view) {
    throw DataError("nothing can be called from here");
}

bool AssetResolver::IsPlainAsset(const ReferenceCodec& codec) {
    // Game objects go through `Assign` even if they count as assets.
    return codec.TargetType() != typeid(GameObject) && Assets::IsAssetType(codec.TargetType());
}

void AssetResolver::Assign(GameObject& object, const ReferenceCodec& codec, void* reference) {
    if (codec.Set(reference, &object))
        return;
    for (const auto& component : object.Components()) {
        if (codec.Set(reference, component.get()))
            return;
    }
    throw DataError(fmt::format("\"{}\" has no {}", object.GetPath(), TypeInfo::NameOf(codec.TargetType())));
}

} // namespace fh
