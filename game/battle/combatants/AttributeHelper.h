#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/data/ItemConfig.h"

namespace fh {

/// A set of stats with a flag for its changes.
struct GeneralAttribute {
    Cell<bool> _changed;
    EntityAttribute _attribute;
};

/// A registry of stats by kind of entity and id.
class AttributeHelper : public ZORBehaviour {
public:
    const fh::GeneralAttribute& GeneralAttribute() const { return _generalAttribute; }
    void OnDependenciesReady() override;

    OrderedMap<GameEntityType, OrderedMap<std::string, EntityAttribute>> _masterDict;

private:
    fh::GeneralAttribute _generalAttribute;
};

} // namespace fh
