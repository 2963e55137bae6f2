#pragma once

#include "engine/core/Type.h"

#include <map>

namespace fh {

class Mesh;

/// The mesh that the hero shows for one item.
struct ItemDataMap {
    static void Describe(Type<ItemDataMap>& type);

    std::string _id;
    Ref<Mesh> _mesh;
};

/// A table of equipment meshes by item id.
class HeroItemScriptable {
public:
    static void Describe(Type<HeroItemScriptable>& type);

    /// Indexes `_dataMap`; a repeated id keeps its last mesh.
    void BindData();
    /// None for an id that the table lacks.
    Ref<Mesh> GetItemMeshById(std::string_view id) const;

    std::vector<ItemDataMap> _dataMap;

private:
    std::map<std::string, Ref<Mesh>, std::less<>> _dictData;
};

} // namespace fh
