#pragma once

#include "framework/screens/AssetReference.h"
#include "framework/screens/ObjectPool.h"
#include "framework/screens/PoolItemHandler.h"

namespace fh {

/// Keeps one pool of objects for each template, until the scene that holds "[PoolRoot]" goes.
/// A pool made by `GetItem` or `AddToPool` activates and deactivates its items; one made by `CreatePool` does not.
class ObjectPoolManager {
public:
    using Pool = ObjectPool<Ref<GameObject>>;
    using Action = Pool::Action;

    static constexpr int kDefaultSize = 10;

    /// Makes no object in advance. For a template that has a pool, returns that one.
    static std::shared_ptr<Pool> CreatePool(Ref<GameObject> source, int initialPoolSize = kDefaultSize,
                                            Action actionOnItemInstantiated = {}, Action actionOnItemRetrieved = {},
                                            Action actionOnItemReturned = {}, Action actionOnItemDestroyed = {});
    static std::shared_ptr<Pool> AddToPool(Ref<GameObject> source, int capacity = kDefaultSize);
    static std::shared_ptr<Pool> GetPool(Ref<GameObject> source);
    static std::shared_ptr<Pool> GetManagedPool(Ref<GameObject> source) { return GetPool(source); }

    /// A reused item is where and as it was given back.
    static Ref<GameObject> GetItem(Ref<GameObject> source, bool createNewPoolIfNotExists = true,
                                   int initialPoolSizeifNotExists = kDefaultSize);
    static Ref<GameObject> GetFromPool(Ref<GameObject> source, bool createIfNotExistPool, int capacity) {
        return GetItem(source, createIfNotExistPool, capacity);
    }
    /// An object that no pool owns is destroyed, with a warning.
    static void ReturnItem(Ref<GameObject> item);
    static void ReturnToPool(Ref<GameObject> item) { ReturnItem(item); }
    /// Destroys one idle item now.
    static void DisposeItem(Ref<GameObject> item);

    static Task<> ClearAllPoolAsync();
    static Task<> CleanPoolAsync(const std::shared_ptr<Pool>& /*pool*/, Ref<GameObject> /*instance*/) {
        return ClearAllPoolAsync();
    }

    // The same for templates that have to be loaded first.
    static Task<std::shared_ptr<Pool>>
    CreatePoolAsync(AssetReference assetReference, int initialPoolSize = kDefaultSize,
                    Action actionOnItemInstantiated = {}, Action actionOnItemRetrieved = {},
                    Action actionOnItemReturned = {}, Action actionOnItemDestroyed = {});
    static Task<std::shared_ptr<Pool>> AddToPoolAsync(AssetReference assetReference, int capacity = kDefaultSize);
    static Task<Ref<GameObject>> GetItemAsync(AssetReference assetReference, bool createNewPoolIfNotExists = true,
                                              int initialPoolSizeifNotExists = kDefaultSize);
    static Task<Ref<GameObject>> GetFromPoolAsync(AssetReference assetReference, bool createIfNotExistPool,
                                                  int capacity) {
        return GetItemAsync(std::move(assetReference), createIfNotExistPool, capacity);
    }

    /// The object "[PoolRoot]", made if need be. Temporary objects may be put under it.
    static Ref<GameObject> PoolRoot();
    static void OnPoolRootDestroyed();
};

/// Takes the pools down with its scene.
class PoolRoot : public Component {
public:
    void OnDestroy() override { ObjectPoolManager::OnPoolRootDestroyed(); }
};

} // namespace fh
