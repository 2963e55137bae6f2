/*
 * Keeps a catalogue of loadable assets, one shelf per type, and loads an asset when it is first
 * needed. Registrations only store a listing function; a type's shelf is built from them when
 * something first asks for that type. `Load` goes straight to `Ensure`, while `LoadAsync` and
 * `Claim` queue a request that `CompleteLoads` serves on a later frame. They all work on the same
 * entries, so an asset is held once however it was requested, and `kept` and `claims` decide what
 * `UnloadUnused` frees.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Hash.h"
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/core/Time.h"

namespace fh {
namespace {

constexpr std::size_t kGuidLength = 32;

struct Entry {
    AssetLocation location;
    std::unique_ptr<Object> asset;
    int claims = 0;
    // Set by `Load` and `LoadAsync` and never cleared, so the asset stays until the engine reset
    // whatever its claims do.
    bool kept = false;
    bool loading = false;
};

using Shelf = std::map<std::string, Entry, std::less<>>;

struct Source {
    const std::type_info* type;
    RegisterAssets::List list;
};

struct PendingLoad {
    // Points into a shelf. Map nodes do not move, so it stays valid until the shelves are cleared.
    Entry* entry;
    TaskSource<Ref<Object>> source;
    long frame;
};

std::vector<Source>& Sources() {
    // Local to the function, because registrations in several source files run during static
    // initialisation, whose order across files is not fixed.
    static std::vector<Source> sources;
    return sources;
}

std::map<std::type_index, Shelf> shelves;
std::deque<PendingLoad> pendingLoads;

const OnReset kReset([] {
    // The queue goes first, as its requests point into the shelves. `Sources` is left alone, since
    // the static registrations run only once.
    pendingLoads.clear();
    shelves.clear();
});

Shelf& ShelfOf(const std::type_info& type) {
    if (const auto found = shelves.find(type); found != shelves.end())
        return found->second;
    // Built aside and stored only when complete, so after a `ContentError` the next request lists
    // the content again.
    Shelf shelf;
    for (const Source& source : Sources()) {
        if (*source.type != type)
            continue;
        for (AssetLocation& location : source.list()) {
            location.type = &type;
            const auto [entry, isNew] = shelf.try_emplace(location.address, Entry{location});
            if (!isNew) {
                throw ContentError(
                    location.file, 0,
                    fmt::format("the address \"{}\" is taken by {}", location.address, entry->second.location.file));
            }
        }
    }
    return shelves.emplace(type, std::move(shelf)).first->second;
}

Entry* FindEntry(const std::type_info& type, std::string_view key) {
    Shelf& shelf = ShelfOf(type);
    if (const auto found = shelf.find(key); found != shelf.end())
        return &found->second;
    // Addresses win over GUIDs. Other lengths skip the scan, which has to hash two strings for
    // each entry.
    if (key.size() != kGuidLength)
        return nullptr;
    for (auto& [address, entry] : shelf) {
        if (entry.location.Guid() == key)
            return &entry;
    }
    return nullptr;
}

Object& Ensure(Entry& entry) {
    if (entry.asset)
        return *entry.asset;
    // Loading an asset may load those it refers to. If A needs B and B needs A, the second call
    // for A finds the flag set and throws instead of recursing without end.
    if (entry.loading)
        throw ContentError(entry.location.file, 0, fmt::format("\"{}\" refers to itself", entry.location.address));
    entry.loading = true;
    try {
        entry.asset = entry.location.load();
    } catch (...) {
        // Otherwise the next attempt after a failed load would be reported as a self-reference.
        entry.loading = false;
        throw;
    }
    entry.loading = false;
    if (auto* asset = dynamic_cast<Asset*>(entry.asset.get()))
        asset->address = entry.location.address;
    return *entry.asset;
}

ContentError UnknownKey(const std::type_info& type, std::string_view key) {
    return {"content", 0, fmt::format("there is no {} at the address \"{}\"", TypeInfo::NameOf(type), key)};
}

const RegisterAssets kTextAssets(typeid(TextAsset), "tables", ".json", [](const std::string& file) {
    auto asset = std::make_unique<TextAsset>();
    asset->file = file;
    asset->text = Content::ReadText(file);
    return asset;
});

} // namespace

std::string AssetLocation::Guid() const {
    // Two hashes padded to 16 digits each make up the 32 characters that `FindEntry` tests for.
    return fmt::format("{:016x}{:016x}", HashText(file), HashText(address));
}

RegisterAssets::RegisterAssets(const std::type_info& type, List list) {
    Sources().push_back({&type, std::move(list)});
}

RegisterAssets::RegisterAssets(const std::type_info& type, std::string folder, std::string extension, LoadFile load)
    : RegisterAssets(type, [=] {
          std::vector<AssetLocation> locations;
          // The address is the bare file name: "tables/ui/stages.json" becomes "stages". Equal
          // names in two subfolders therefore clash in `ShelfOf`, which also fills in the type
          // left null here.
          for (const std::string& file : Content::List(folder, extension))
              locations.push_back({nullptr, std::filesystem::path(file).stem(), file, [=] { return load(file); }});
          return locations;
      }) {}

Task<Ref<Object>> AssetHandle::GetTask() const {
    return _claim ? _claim->source.GetTask() : Completed(Ref<Object>());
}

void AssetHandle::Release() const {
    if (!IsValid())
        throw std::logic_error("The asset handle is not valid.");
    // Copies of the handle share the claim, so this flag keeps a second `Release` from lowering
    // the count again.
    _claim->released = true;
    --FindEntry(AssetType(), _claim->location->address)->claims;
}

Object& Assets::Load(const std::type_info& type, std::string_view key) {
    Entry* entry = FindEntry(type, key);
    if (!entry)
        throw UnknownKey(type, key);
    entry->kept = true;
    return Ensure(*entry);
}

Task<Ref<Object>> Assets::LoadAsync(const std::type_info& type, std::string key) {
    Entry* entry = FindEntry(type, key);
    if (!entry) {
        Log::Error("{}", UnknownKey(type, key).what());
        return Completed(Ref<Object>());
    }
    entry->kept = true;
    return pendingLoads.emplace_back(PendingLoad{entry, {}, Time::Frame()}).source.GetTask();
}

AssetHandle Assets::Claim(const std::type_info& type, std::string_view key) {
    AssetHandle handle;
    if (Entry* entry = FindEntry(type, key)) {
        ++entry->claims;
        handle._claim = std::make_shared<AssetHandle::Claim>(AssetHandle::Claim{&entry->location});
        pendingLoads.push_back({entry, handle._claim->source, Time::Frame()});
    }
    return handle;
}

void Assets::UnloadUnused() {
    for (auto& [type, shelf] : shelves) {
        for (auto& [address, entry] : shelf) {
            // Only the object goes; the entry stays on its shelf, so a later request can load it
            // again.
            if (!entry.kept && entry.claims == 0)
                entry.asset.reset();
        }
    }
}

const AssetLocation* Assets::Locate(const std::type_info& type, std::string_view key) {
    const Entry* entry = FindEntry(type, key);
    return entry ? &entry->location : nullptr;
}

bool Assets::IsAssetType(const std::type_info& type) {
    return std::any_of(Sources().begin(), Sources().end(), [&](const Source& source) { return *source.type == type; });
}

std::vector<const AssetLocation*> Assets::All() {
    std::vector<const AssetLocation*> locations;
    std::set<std::type_index> seen;
    for (const Source& source : Sources()) {
        // Several registrations may share a type, and its shelf already holds the assets of them
        // all.
        if (!seen.insert(*source.type).second)
            continue;
        for (const auto& [address, entry] : ShelfOf(*source.type))
            locations.push_back(&entry.location);
    }
    return locations;
}

std::vector<const AssetLocation*> Assets::WithLabel(std::string_view label) {
    std::vector<const AssetLocation*> locations = All();
    const std::string folder = fmt::format("/{}/", label);
    // The slashes make a label match whole folder names: "ui" fits "tables/ui/a.json" but not
    // "tables/gui/a.json".
    std::erase_if(locations, [&](const AssetLocation* location) {
        return ("/" + location->file).find(folder) == std::string::npos;
    });
    return locations;
}

void Assets::CompleteLoads() {
    // Requests made during this frame stay queued, including those that a load adds while the loop
    // runs.
    while (!pendingLoads.empty() && pendingLoads.front().frame < Time::Frame()) {
        const PendingLoad load = std::move(pendingLoads.front());
        pendingLoads.pop_front();
        Ref<Object> asset;
        Guarded([&] { asset = &Ensure(*load.entry); });
        load.source.SetResult(asset);
    }
}

} // namespace fh
