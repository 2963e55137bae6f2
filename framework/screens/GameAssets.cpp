/*
 * Loads assets by key and shares each load among its callers, and also makes instances, loads
 * scenes and claims groups of assets. Load looks in the two caches first; otherwise it claims a
 * handle, which Track keeps in LoadingAssets until the load ends and then moves to LoadedAssets.
 * Release takes the handle out of the caches, frees it and destroys the instances listed under the
 * same key. Those instances carry an AddressableLink that calls Release in turn, so entries have
 * to leave the maps before anything is destroyed.
 */
#include "framework/screens/GameAssets.h"

#include "engine/Engine.h"

namespace fh {
namespace {

constexpr std::size_t kGuidDigits = 32;

using HandleCache = std::map<std::string, AssetHandle>;

/// These caches outlive the scenes, so an asset loaded or being loaded is not loaded again for the next one.
HandleCache LoadingAssets;
HandleCache LoadedAssets;
// Instances made by InstantiateGameObject, under the runtime key of their reference.
std::map<std::string, std::vector<Ref<Object>>> InstantiatedObjects;

const OnReset kReset([] {
    LoadingAssets.clear();
    LoadedAssets.clear();
    InstantiatedObjects.clear();
});
const RegisterType<AddressableLink, Component> kAddressableLink("AddressableLink");

// The pointer leads into a map and holds only until that entry is erased, so it should not be kept
// across a wait.
const AssetHandle* FindCached(const std::string& key) {
    for (const HandleCache* cache : {&LoadedAssets, &LoadingAssets}) {
        if (const auto found = cache->find(key); found != cache->end())
            return &found->second;
    }
    return nullptr;
}

// Only removes the entry. The handle is not released here; that is left to the caller.
std::optional<AssetHandle> TakeCached(const std::string& key) {
    auto entry = LoadingAssets.extract(key);
    if (!entry)
        entry = LoadedAssets.extract(key);
    return entry ? std::optional(entry.mapped()) : std::nullopt;
}

/// Keeps the handle under `key` while it loads, and afterwards if it succeeded and was not released meanwhile.
void Track(const std::string& key, const AssetHandle& handle) {
    // Stored before the callback is attached, because the callback looks for this entry and does
    // nothing without it.
    LoadingAssets[key] = handle;
    handle.GetTask().OnDone(nullptr, [key, handle] {
        const auto loading = LoadingAssets.find(key);
        // The key may have been released during the load, and perhaps requested again. Comparing
        // the handles keeps an old load from ending the entry of a newer one.
        if (loading == LoadingAssets.end() || loading->second != handle)
            return;
        LoadingAssets.erase(loading);
        if (handle.GetTask().Result())
            LoadedAssets[key] = handle;
        else
            handle.Release();
    });
}

// A key may be a label, an address or a GUID, so one key can give several locations.
std::vector<const AssetLocation*> LocationsOf(const std::string& key) {
    std::vector<const AssetLocation*> locations = Assets::WithLabel(key);
    for (const AssetLocation* location : Assets::All()) {
        if (location->address == key || location->Guid() == key)
            locations.push_back(location);
    }
    return locations;
}

/// Loads every asset of a label into the caches.
class LoadAssetsByLabelOperation {
public:
    static Task<std::vector<AssetHandle>> Execute(std::string label) {
        std::vector<AssetHandle> handles;
        for (const AssetLocation* location : Assets::WithLabel(label)) {
            handles.push_back(Assets::Claim(*location->type, location->address));
            // A GUID that is cached already keeps the handle it has.
            if (!FindCached(location->Guid()))
                Track(location->Guid(), handles.back());
        }
        // The waiting starts after all handles are claimed, so the loads need not follow one
        // another.
        for (const AssetHandle& handle : handles)
            co_await handle.GetTask();
        co_return handles;
    }
};

} // namespace

std::optional<Task<Ref<Object>>> GameAssets::Load(const std::type_info& type, const std::string& key, bool recover) {
    if (const AssetHandle* cached = FindCached(key)) {
        // A request for the same type shares the task, whether the load is still running or has
        // ended.
        if (cached->AssetType() == type)
            return cached->GetTask();
        Log::Error("Unable to load load assets {} it is a {}", key, TypeInfo::NameOf(cached->AssetType()));
        if (!recover)
            return std::nullopt;
        // With `recover`, the entry of the other type makes room for a new load under the same
        // key.
        TakeCached(key);
    }
    const AssetHandle handle = Assets::Claim(type, key);
    if (handle.IsValid())
        Track(key, handle);
    // With `recover` there is always a task, which LoadAssetAsync relies on when it dereferences
    // the result. An invalid handle is not tracked, so the next request for the key tries again.
    return handle.IsValid() || recover ? std::optional(handle.GetTask()) : std::nullopt;
}

bool GameAssets::IsLoaded(const std::string& key) {
    // A load that is still running does not count.
    return LoadedAssets.contains(key);
}

bool GameAssets::HasKey(const std::string& key) {
    return !LocationsOf(key).empty();
}

// Checks the form alone, not whether such an asset exists: 32 hexadecimal digits in either case,
// with hyphens ignored wherever they stand.
bool GameAssets::CheckRuntimeKey(const std::string& key) {
    std::string digits = key;
    std::erase(digits, '-');
    return digits.size() == kGuidDigits && digits.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

void GameAssets::CheckRuntimeKey(const AssetReference& reference) {
    if (!CheckRuntimeKey(reference.RuntimeKey))
        throw InvalidKeyException(fmt::format("RuntimeKey is not valid for '{}'.", reference.RuntimeKey));
}

void GameAssets::Release(const std::string& key) {
    // Taking the entry out first ends the recursion: a destroyed instance calls Release again
    // through its link, finds no entry and gets no further than the warning. A load still running
    // finds its entry gone too, and is not put into LoadedAssets.
    const std::optional<AssetHandle> handle = TakeCached(key);
    if (!handle)
        return Log::Warning("[GameAssets] Cannot Release RuntimeKey '{}': It is not loading or loaded.", key);
    if (handle->IsValid())
        handle->Release();
    else
        Log::Error("[GameAssets] Unable to Release {}", key);
    DestroyAllInstances(key);
}

void GameAssets::Release(const AssetReference& reference) {
    CheckRuntimeKey(reference);
    Release(reference.RuntimeKey);
}

// The reference is taken by value because the coroutine uses it after the wait, when the caller's
// own may be gone.
Task<Ref<GameObject>> GameAssets::InstantiateGameObject(AssetReference reference) {
    const Ref<GameObject> source = co_await LoadAssetAsync<GameObject>(reference);
    const Ref<GameObject> instance = Instantiate(*source);
    InstantiatedObjects[reference.RuntimeKey].push_back(instance);
    instance->AddComponent<AddressableLink>()->Link(reference);
    co_return instance;
}

void GameAssets::DestroyAllInstances(const std::string& key) {
    // The list is taken out of the map before the loop, since destroying an instance can lead back
    // here through Release. The nested call then finds nothing, and the list being walked does not
    // change.
    if (const auto entry = InstantiatedObjects.extract(key)) {
        for (const Ref<Object>& instance : entry.mapped())
            DestroyInternal(instance);
    }
}

void GameAssets::DestroyAllInstances(const AssetReference& reference) {
    CheckRuntimeKey(reference);
    if (InstantiatedObjects.contains(reference.RuntimeKey))
        DestroyAllInstances(reference.RuntimeKey);
    else
        Log::Warning("AssetReference '{}' has not been instantiated. 0 Instances destroyed.", reference.RuntimeKey);
}

void GameAssets::DestroyInternal(Ref<Object> target) {
    const Ref<Component> component = target.As<Component>();
    // For a component, its whole game object is destroyed, not the component alone.
    Destroy(component ? &component->GetObject() : target.As<GameObject>().Get());
}

Task<std::shared_ptr<SceneLoad>> GameAssets::LoadSceneAsync(std::string scene, SceneLoadMode mode, bool activateOnLoad,
                                                            std::function<void(float)> progress) {
    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(std::move(scene), mode);
    load->allowActivation = activateOnLoad;
    // With activation the loop lasts until the scene is done; without it, until progress leaves 0.
    // Progress is reported at most once a frame, after the wait.
    while (activateOnLoad ? !load->done.IsDone() : load->progress == 0) {
        co_await NextFrame();
        if (progress)
            progress(load->progress);
    }
    if (activateOnLoad)
        co_await load->done.GetTask();
    co_return load;
}

std::vector<AssetHandle> GameAssets::DownloadDependenciesAsync(const std::string& label) {
    return DownloadDependenciesAsync(std::vector{label}, MergeMode::UseFirst);
}

std::vector<AssetHandle> GameAssets::DownloadDependenciesAsync(const std::vector<std::string>& keys, MergeMode mode) {
    OrderedMap<const AssetLocation*, std::size_t> matches;
    for (const std::string& key : keys) {
        // UseFirst passes over keys that match nothing and stops after the first that does.
        if (mode == MergeMode::UseFirst && !matches.IsEmpty())
            break;
        for (const AssetLocation* location : LocationsOf(key))
            ++matches[location];
    }
    std::vector<AssetHandle> handles;
    for (const auto& [location, count] : matches) {
        // A location is claimed once, however many keys found it. With two keys, Intersection
        // drops a location that was counted once. These handles do not enter the caches, so
        // IsLoaded does not see them.
        if (mode != MergeMode::Intersection || count >= keys.size())
            handles.push_back(Assets::Claim(*location->type, location->address));
    }
    return handles;
}

Task<std::vector<AssetHandle>> GameAssets::LoadAssetsByLabelAsync(std::string label) {
    return LoadAssetsByLabelOperation::Execute(std::move(label));
}

void AddressableLink::Describe(Type<AddressableLink>& type) {
    type.Field("asset", &AddressableLink::asset);
}

} // namespace fh
