#pragma once

#include "engine/assets/Content.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fh {

/// Something loaded from content by its address. Templates (`GameObject`) are loaded the same way.
class Asset : public Object {
public:
    /// Set by the loader.
    std::string address;
};

/// A JSON file of tables/, for components that parse their own table.
class TextAsset : public Asset {
public:
    template <class T>
    T Parse() const {
        T value{};
        Content::ReadJson(file, text, CodecOf<T>(), &value);
        return value;
    }

    std::string file;
    std::string text;
};

/// One asset in the catalogue. Addresses are unique among the assets of one type.
struct AssetLocation {
    const std::type_info* type = nullptr;
    std::string address;
    /// The content file it comes from; the folders on the way to it are its labels.
    std::string file;
    std::function<std::unique_ptr<Object>()> load;

    /// A second key that stays the same from run to run: 32 hexadecimal digits.
    std::string Guid() const;
};

/// Adds assets to the catalogue. One stands in the source file of each kind of asset.
class RegisterAssets {
public:
    using List = std::function<std::vector<AssetLocation>()>;
    using LoadFile = std::function<std::unique_ptr<Object>(const std::string& file)>;

    /// Whatever `list` returns when the type is first asked for.
    RegisterAssets(const std::type_info& type, List list);
    /// Each file of that extension below `folder`, under its name without the extension.
    RegisterAssets(const std::type_info& type, std::string folder, std::string extension, LoadFile load);
};

/// A counted claim on an asset that is loading or loaded. Copies are the same claim.
class AssetHandle {
public:
    AssetHandle() = default;

    /// False for a key that the catalogue does not know, and after `Release`.
    bool IsValid() const { return _claim && !_claim->released; }
    const std::type_info& AssetType() const { return *_claim->location->type; }
    /// Yields the asset, or none when it failed to load or the key is unknown.
    Task<Ref<Object>> GetTask() const;
    /// Throws `std::logic_error` for a handle that is not valid.
    void Release() const;

    bool operator==(const AssetHandle&) const = default;

private:
    friend class Assets;

    struct Claim {
        const AssetLocation* location = nullptr;
        TaskSource<Ref<Object>> source;
        bool released = false;
    };

    std::shared_ptr<Claim> _claim;
};

/// Loads assets by type and key, a key being an address or a GUID.
class Assets {
public:
    /// Loads now and keeps the asset for good. Throws `ContentError` for an unknown key or a broken file.
    template <class T>
    static Ref<T> Load(std::string_view key) {
        return static_cast<T*>(&Load(typeid(T), key));
    }
    static Object& Load(const std::type_info& type, std::string_view key);

    /// As `Load`, but completes on a later frame, in request order; a failure is logged and yields none.
    template <class T>
    static Task<Ref<T>> LoadAsync(std::string key) {
        co_return (co_await LoadAsync(typeid(T), std::move(key))).template As<T>();
    }
    static Task<Ref<Object>> LoadAsync(const std::type_info& type, std::string key);

    /// Starts a counted load, which completes on a later frame.
    static AssetHandle Claim(const std::type_info& type, std::string_view key);
    /// Frees the assets that were only ever claimed, and whose claims are all released.
    static void UnloadUnused();

    template <class T>
    static bool Exists(std::string_view key) {
        return Locate(typeid(T), key) != nullptr;
    }
    static const AssetLocation* Locate(const std::type_info& type, std::string_view key);
    static bool IsAssetType(const std::type_info& type);
    static std::vector<const AssetLocation*> All();
    static std::vector<const AssetLocation*> WithLabel(std::string_view label);

    /// For the frame loop.
    static void CompleteLoads();
};

} // namespace fh
