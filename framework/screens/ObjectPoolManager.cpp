/*
 * Hands out copies of template objects and takes them back for reuse, with one pool for each
 * template's instance id. CreateNewPoolItem gives a copy a handler that carries this id, and
 * ReturnItem and DisposeItem read it back to find the pool, so a caller needs nothing but the
 * item. The asynchronous calls load a template through GameAssets, remember it by its reference
 * and then go the same way as the others. Pools, containers and loaded templates sit in one shared
 * state, which is filled on demand and emptied when the "[PoolRoot]" object is destroyed.
 */
#include "framework/screens/ObjectPoolManager.h"

#include "framework/screens/GameAssets.h"

namespace fh {
namespace {

using Pool = ObjectPoolManager::Pool;
using Action = ObjectPoolManager::Action;

// Passed to a pool whatever initial size its caller asks for.
constexpr int kMostIdleItems = 10000;

/// The maps go by the template's instance id, which an item's handler knows as its pool hash.
struct State {
    std::map<int, std::shared_ptr<Pool>> ObjectPools;
    std::map<int, Ref<GameObject>> ObjectPoolsContainer;
    std::map<AssetReference, Ref<GameObject>> _assetReferencePrefabDict;
    Ref<GameObject> root;
};

/// Process-wide because a pool is shared by every screen that spawns the same template, and none of them owns it.
State state;
// Drops the entries without calling Dispose on the pools, unlike OnPoolRootDestroyed.
const OnReset kReset([] { state = {}; });
const RegisterType<PoolRoot, Component> kPoolRoot("PoolRoot");

void OnObjectPoolTick(float deltaTime) {
    for (const auto& [hash, pool] : state.ObjectPools)
        pool->Tick(deltaTime);
}

void Initialize() {
    if (state.root)
        return;
    state.root = GameObject::Create("[PoolRoot]");
    state.root->AddComponent<PoolRoot>();
    // This one component drives the pools through OnObjectPoolTick and also carries the signal
    // that idle items with an ObjectPoolDispose subscribe to.
    state.root->AddComponent<ObjectPoolTick>()->OnUpdate.Add(nullptr, OnObjectPoolTick);
}

Ref<GameObject> GetPoolItemContainer(const GameObject& source) {
    Initialize();
    // The lookup inserts an empty reference for a new template, so the check below covers first
    // use. Because it is a reference into the map, the assignment also stores the container.
    Ref<GameObject>& container = state.ObjectPoolsContainer[source.GetInstanceId()];
    if (!container)
        container = GameObject::Create("PoolItem - " + source.GetName(), &state.root->GetTransform());
    return container;
}

Ref<GameObject> CreateNewPoolItem(Ref<GameObject> source, const Action& onItemInstantiated) {
    // The pool calls this whenever it needs a new item, which can be long after CreatePool checked
    // the template, so the check is repeated here.
    if (!source) {
        Log::Error("CreateNewPoolItem : Prefab is NULL");
        return nullptr;
    }
    const Transform& place = source->GetTransform();
    const Ref<GameObject> item =
        Instantiate(*source, place.GetPosition(), place.GetRotation(), &GetPoolItemContainer(*source)->GetTransform());
    // A template may bring its own handler; a plain one is added only where there is none. GetItem
    // relies on this and uses the handler without a check.
    Ref<IPoolItemHandler> handler = item->GetComponent<IPoolItemHandler>();
    if (!handler)
        handler = item->AddComponent<PoolItemHandler>();
    // The id must be the key that CreatePool files the pool under, or ReturnItem would treat the
    // item as a stranger and destroy it.
    handler->OnPoolItemInstantiated(source->GetInstanceId(),
                                    ObjectPoolConstant::AutoDisposeType == ObjectPoolAutoDisposeType::Object);
    if (onItemInstantiated)
        onItemInstantiated(item);
    return item;
}

void DestroyPoolItem(Ref<GameObject> item, const Action& actionOnItemDestroyed) {
    if (!item)
        return;
    // The event goes out while the object and its listeners still exist. When a PoolItemHandler is
    // destroyed afterwards, its own flag keeps the event from going out twice.
    if (const Ref<IPoolItemHandler> handler = item->GetComponent<IPoolItemHandler>())
        handler->OnPoolItemDestroyed();
    if (actionOnItemDestroyed)
        actionOnItemDestroyed(item);
    Destroy(item);
}

std::shared_ptr<Pool> FindPool(int hash) {
    const auto found = state.ObjectPools.find(hash);
    return found == state.ObjectPools.end() ? nullptr : found->second;
}

void DestroyStranger(Ref<GameObject> item) {
    Log::Warning("This instance [{}] is not available to manager via pool", item->GetName());
    Destroy(item);
}

Action SettingActive(bool active) {
    return [active](const Ref<GameObject>& item) {
        // CreateNewPoolItem yields null when the template is gone, so a callback has to put up
        // with an empty item.
        if (item)
            item->SetActive(active);
    };
}

Ref<GameObject> LoadedTemplate(const AssetReference& reference) {
    const auto found = state._assetReferencePrefabDict.find(reference);
    return found == state._assetReferencePrefabDict.end() ? nullptr : found->second;
}

} // namespace

std::shared_ptr<Pool> ObjectPoolManager::CreatePool(Ref<GameObject> source, int initialPoolSize,
                                                    Action actionOnItemInstantiated, Action actionOnItemRetrieved,
                                                    Action actionOnItemReturned, Action actionOnItemDestroyed) {
    if (!source) {
        Log::Error("CreatePool : Given prefab is NULL");
        return nullptr;
    }
    // An existing pool wins: the size and the callbacks of this call are then ignored.
    if (std::shared_ptr<Pool> existing = GetPool(source))
        return existing;
    Initialize();
    // The lambdas capture by copy, since the pool calls them long after this call has returned.
    // The source they hold is the one its id was taken from.
    return state.ObjectPools[source->GetInstanceId()] = std::make_shared<Pool>(
               [=] { return CreateNewPoolItem(source, actionOnItemInstantiated); }, std::move(actionOnItemRetrieved),
               std::move(actionOnItemReturned),
               [=](const Ref<GameObject>& item) { DestroyPoolItem(item, actionOnItemDestroyed); }, true,
               initialPoolSize, kMostIdleItems);
}

std::shared_ptr<Pool> ObjectPoolManager::AddToPool(Ref<GameObject> source, int capacity) {
    return CreatePool(source, capacity, {}, SettingActive(true), SettingActive(false));
}

std::shared_ptr<Pool> ObjectPoolManager::GetPool(Ref<GameObject> source) {
    return source ? FindPool(source->GetInstanceId()) : nullptr;
}

Ref<GameObject> ObjectPoolManager::GetItem(Ref<GameObject> source, bool createNewPoolIfNotExists,
                                           int initialPoolSizeifNotExists) {
    std::shared_ptr<Pool> pool = GetPool(source);
    if (!pool && source && createNewPoolIfNotExists)
        pool = AddToPool(source, initialPoolSizeifNotExists);
    // An empty source has no pool and makes none, so it ends here as a null item rather than an
    // error.
    const Ref<GameObject> item = pool ? pool->Get() : nullptr;
    // The handler is told here and not by the callbacks given to the pool, so an item taken
    // straight from Pool::Get misses this event.
    if (item)
        item->GetComponent<IPoolItemHandler>()->OnPoolItemRetrieved();
    return item;
}

void ObjectPoolManager::ReturnItem(Ref<GameObject> item) {
    if (!item)
        return;
    const Ref<IPoolItemHandler> handler = item->GetComponent<IPoolItemHandler>();
    const std::shared_ptr<Pool> pool = handler ? FindPool(handler->PoolHash()) : nullptr;
    if (!pool)
        return DestroyStranger(item);
    // Marks the item idle before the pool takes it. DisposeItem depends on that mark to tell idle
    // items from those handed out.
    handler->OnPoolItemReturned();
    pool->Release(item);
}

void ObjectPoolManager::DisposeItem(Ref<GameObject> item) {
    if (!item)
        return;
    const Ref<IPoolItemHandler> handler = item->GetComponent<IPoolItemHandler>();
    // Only an idle item goes through its pool. One that is still handed out, or has no pool, is
    // destroyed directly below, with the warning.
    if (const auto pool = handler ? FindPool(handler->PoolHash()) : nullptr; pool && !handler->IsActive())
        return pool->DisposeParticular(item);
    if (handler)
        handler->OnPoolItemDestroyed();
    DestroyStranger(item);
}

// Has no wait in it, so the work is done when the call returns; OnPoolRootDestroyed relies on
// this. Pools go first, so that their idle items are dealt with before the templates' assets are
// released.
Task<> ObjectPoolManager::ClearAllPoolAsync() {
    for (const auto& [hash, pool] : state.ObjectPools)
        pool->Dispose();
    for (const auto& [reference, source] : state._assetReferencePrefabDict) {
        GameAssets::Release(reference);
        GameAssets::DestroyAllInstances(reference);
    }
    return {};
}

Task<std::shared_ptr<Pool>> ObjectPoolManager::CreatePoolAsync(AssetReference assetReference, int initialPoolSize,
                                                               Action actionOnItemInstantiated,
                                                               Action actionOnItemRetrieved,
                                                               Action actionOnItemReturned,
                                                               Action actionOnItemDestroyed) {
    if (assetReference.RuntimeKey.empty()) {
        Log::Error("CreatePoolAsync : Given prefab asset reference is NULL");
        co_return nullptr;
    }
    // Reusing the remembered template keeps its instance id, and so leads CreatePool to the pool
    // that is already there.
    Ref<GameObject> source = LoadedTemplate(assetReference);
    if (!source)
        source = co_await GameAssets::LoadAssetAsync<GameObject>(assetReference);
    if (!source) {
        Log::Error("CreatePoolAsync : Asset Reference resulting a NULL gameobject");
        co_return nullptr;
    }
    // Stored only after a successful load, so a failed one is tried again at the next call.
    state._assetReferencePrefabDict[assetReference] = source;
    co_return CreatePool(source, initialPoolSize, actionOnItemInstantiated, actionOnItemRetrieved, actionOnItemReturned,
                         actionOnItemDestroyed);
}

Task<std::shared_ptr<Pool>> ObjectPoolManager::AddToPoolAsync(AssetReference assetReference, int capacity) {
    return CreatePoolAsync(std::move(assetReference), capacity, {}, SettingActive(true), SettingActive(false));
}

Task<Ref<GameObject>> ObjectPoolManager::GetItemAsync(AssetReference assetReference, bool createNewPoolIfNotExists,
                                                      int initialPoolSizeifNotExists) {
    // The resulting pool is not needed here. If loading fails, the second lookup below finds
    // nothing and GetItem returns null.
    if (!LoadedTemplate(assetReference) && createNewPoolIfNotExists)
        co_await AddToPoolAsync(assetReference, initialPoolSizeifNotExists);
    co_return GetItem(LoadedTemplate(assetReference), createNewPoolIfNotExists, initialPoolSizeifNotExists);
}

Ref<GameObject> ObjectPoolManager::PoolRoot() {
    Initialize();
    return state.root;
}

void ObjectPoolManager::OnPoolRootDestroyed() {
    ClearAllPoolAsync();
    // Also drops the root, so that the next Initialize builds a new one.
    state = {};
}

} // namespace fh
