/*
 * Turns a list of id and mesh pairs into a map for lookup; `BindData` must run before
 * `GetItemMeshById` can find anything.
 */
#include "game/data/HeroItemScriptable.h"

#include "engine/model/Mesh.h"

namespace fh {

void ItemDataMap::Describe(Type<ItemDataMap>& type) {
    type.Field("_id", &ItemDataMap::_id);
    type.Field("_mesh", &ItemDataMap::_mesh);
}

void HeroItemScriptable::Describe(Type<HeroItemScriptable>& type) {
    type.Field("_dataMap", &HeroItemScriptable::_dataMap);
}

void HeroItemScriptable::BindData() {
    // The map is not cleared first, so ids from an earlier call stay until overwritten.
    for (const ItemDataMap& entry : _dataMap)
        _dictData[entry._id] = entry._mesh;
}

Ref<Mesh> HeroItemScriptable::GetItemMeshById(std::string_view id) const {
    const auto found = _dictData.find(id);
    return found == _dictData.end() ? Ref<Mesh>() : found->second;
}

} // namespace fh
