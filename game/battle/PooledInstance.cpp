/*
 * Takes a copy from the pool and falls back to plain instantiation when that leaves it empty, then
 * activates the copy before placing it.
 */
#include "game/battle/PooledInstance.h"

#include "engine/core/Log.h"
#include "framework/screens/ObjectPoolManager.h"

namespace fh {

Ref<GameObject> PooledInstance(Ref<GameObject> source, Vec3 position) {
    Ref<GameObject> instance;
    Guarded([&] { instance = ObjectPoolManager::GetItem(source); });
    if (!instance)
        instance = Instantiate(*source);
    instance->SetActive(true);
    instance->GetTransform().SetPosition(position);
    return instance;
}

} // namespace fh
