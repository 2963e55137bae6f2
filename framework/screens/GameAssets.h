#pragma once

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "framework/screens/AssetReference.h"

namespace fh {

class InvalidKeyException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// How the assets of several keys are combined.
enum class MergeMode { UseFirst, Union, Intersection };

/// Loads assets by address or GUID and remembers the loads, so that all requests for a key share one.
class GameAssets {
public:
    /// Yields no asset when the load fails, and at once when the key is unknown or the asset is loaded already.
    template <class T>
    static Task<Ref<T>> LoadAssetAsync(const std::string& key) {
        return As<T>(*Load(typeid(T), key, true));
    }
    template <class T>
    static Task<Ref<T>> LoadAssetAsync(const AssetReference& reference) {
        CheckRuntimeKey(reference);
        return LoadAssetAsync<T>(reference.RuntimeKey);
    }
    /// False when the load cannot be started.
    template <class T>
    static bool TryLoadAssetAsync(const std::string& key, Task<Ref<T>>& task) {
        const std::optional<Task<Ref<Object>>> load = Load(typeid(T), key, false);
        if (load)
            task = As<T>(*load);
        return load.has_value();
    }

    static bool IsLoaded(const std::string& key);
    static bool HasKey(const std::string& key);
    /// Whether the key is a GUID.
    static bool CheckRuntimeKey(const std::string& key);
    /// Throws `InvalidKeyException`.
    static void CheckRuntimeKey(const AssetReference& reference);

    /// One release frees the asset for everybody who received it, and destroys the instances made of it here.
    static void Release(const std::string& key);
    static void Release(const AssetReference& reference);

    /// Destroying one such instance releases the asset, and so destroys the others.
    static Task<Ref<GameObject>> InstantiateGameObject(AssetReference reference);
    static void DestroyAllInstances(const std::string& key);
    static void DestroyAllInstances(const AssetReference& reference);
    static void DestroyInternal(Ref<Object> target);

    /// Without `activateOnLoad` it yields as soon as the scene is ready to be activated.
    static Task<std::shared_ptr<SceneLoad>> LoadSceneAsync(std::string scene, SceneLoadMode mode, bool activateOnLoad,
                                                           std::function<void(float)> progress = {});
    static Task<> UnloadSceneAsync(std::shared_ptr<SceneLoad> scene) { return Scenes::UnloadAsync(std::move(scene)); }

    /// All content is local, so these only start loading it. The caller releases the handles.
    static std::vector<AssetHandle> DownloadDependenciesAsync(const std::string& label);
    static std::vector<AssetHandle> DownloadDependenciesAsync(const std::vector<std::string>& keys, MergeMode mode);

    /// Loads every asset of the label, and records each under its GUID.
    static Task<std::vector<AssetHandle>> LoadAssetsByLabelAsync(std::string label);

private:
    /// None when the load cannot be started and `recover` is not set.
    static std::optional<Task<Ref<Object>>> Load(const std::type_info& type, const std::string& key, bool recover);

    template <class T>
    static Task<Ref<T>> As(Task<Ref<Object>> load) {
        co_return (co_await load).template As<T>();
    }
};

/// Releases its asset when its object is destroyed.
class AddressableLink : public Component {
public:
    static void Describe(Type<AddressableLink>& type);

    void Link(AssetReference reference) { asset = std::move(reference); }
    void OnDestroy() override { GameAssets::Release(asset); }

private:
    AssetReference asset;
};

} // namespace fh
