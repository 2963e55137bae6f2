#pragma once

#include "engine/scene/GameObject.h"

namespace fh {

/// An active copy of a fighter's template at `position`: from its pool, or made afresh when the pool fails.
Ref<GameObject> PooledInstance(Ref<GameObject> source, Vec3 position);

} // namespace fh
