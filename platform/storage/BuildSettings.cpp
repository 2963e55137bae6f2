/*
 * Builds the settings in two layers: the content's table gives the defaults, and the data folder's
 * file is laid over a copy that replaces them at the end. Entries are matched through the fields
 * registered in the Describe functions, and nested records are entered recursively. A bad entry
 * loses only itself, while a file refused as a whole leaves the defaults as they were.
 */
#include "platform/storage/BuildSettings.h"

#include "engine/assets/Content.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

namespace fh {

namespace {

constexpr std::string_view kFileName = "settings.json";
/// Settings nest two deep; anything much deeper is no settings file.
constexpr int kDeepestNesting = 16;

/// Parses the file as the defaults are written, comments allowed.
Json ParseSettings(std::string_view text) {
    // Comes before the parse, so that text nested too deeply is turned down before a tree is built
    // from it.
    Serializer::CheckNesting(text, kDeepestNesting, Serializer::kMostValues);
    constexpr bool kThrow = false;
    constexpr bool kAllowComments = true;
    // Without exceptions, broken text yields a discarded value. That is no object either, so a
    // syntax error and a top-level array end in the same DataError.
    Json json = Json::parse(text, nullptr, kThrow, kAllowComments);
    if (!json.is_object())
        throw DataError("expected an object of settings");
    return json;
}

/// Reads each entry of `json` on its own into `record`, so that one bad entry costs only itself.
void OverlayEntries(const Json& json, const TypeInfo& type, void* record, const std::string& within) {
    for (const auto& [key, value] : json.items()) {
        const std::string path = within.empty() ? key : fmt::format("{}/{}", within, key);
        const FieldInfo* field = type.FindField(key);
        if (!field || field->injected) {
            Log::Error("{}: {} is no setting, and is skipped", kFileName, path);
            continue;
        }
        // The field may be declared in a base type, so the record's pointer is first moved to that
        // type.
        void* member = field->In(type.Upcast(record, *field->declaringType));
        const Codec& codec = *field->codec;
        // Entering the record keeps what the file leaves out: {"adUnits": {"reward": "x"}} changes
        // that one unit and no other.
        if (codec.kind == ValueKind::Record && value.is_object()) {
            OverlayEntries(value, static_cast<const RecordCodec&>(codec).Table(), member, path);
            continue;
        }
        // Reads into a scratch value that starts as a copy of the current one. If the read throws
        // halfway, the member itself is still untouched.
        const std::shared_ptr<void> read = codec.Make();
        codec.Assign(read.get(), member);
        try {
            Serializer::ReadAuthored(value, codec, read.get(), nullptr);
        } catch (const DataError& error) {
            Log::Error("{}: {} is skipped: {}", kFileName, path, error.what());
            continue;
        }
        codec.Assign(member, read.get());
    }
}

} // namespace

bool BuildSettings::IsCloudLocation(std::string_view address) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (address.starts_with(scheme))
            return address.size() > scheme.size();
    }
    // A file must be named as one, so that a slip of the keyboard makes no database in the working folder.
    return address.empty() || address.starts_with('/') || address.starts_with("./") || address.starts_with("../");
}

std::shared_ptr<BuildSettings> BuildSettings::CreateDefault() {
    // Stands outside the try: an error in the content's table goes to the caller, while one in the
    // data folder's file is only logged.
    auto settings = std::make_shared<BuildSettings>(Content::ReadTable<BuildSettings>(kFileName));
    try {
        const Files& files = Platform::Get<Files>();
        if (const std::optional<std::string> text = files.Read(kFileName, Files::kLargestSmallFile)) {
            const Json json = ParseSettings(*text);
            // The defaults stay intact beside the copy, both as the fallback for cloudAddress and
            // for when the overlay throws.
            BuildSettings overridden = *settings;
            OverlayEntries(json, TypeOf<BuildSettings>(), &overridden, {});
            // Checks the merged value. A refused one gives way to the content's address, and the
            // file's other entries still count.
            if (!IsCloudLocation(overridden.cloudAddress)) {
                Log::Error("{}: cloudAddress \"{}\" is neither an http(s) address nor a file's path, and is skipped",
                           kFileName, overridden.cloudAddress);
                overridden.cloudAddress = settings->cloudAddress;
            }
            *settings = std::move(overridden);
        }
    } catch (const std::runtime_error& error) {
        Log::Error("The data folder's settings are ignored: {}", error.what());
    }
    return settings;
}

// The names are the keys looked up in the data folder's file; after renaming one here, a file with
// the old key has that entry logged and skipped.
void BuildSettings::Describe(Type<BuildSettings>& type) {
    type.Field("cloudAddress", &BuildSettings::cloudAddress);
    type.Field("trustedCertificates", &BuildSettings::trustedCertificates);
    type.Field("geolocationAddress", &BuildSettings::geolocationAddress);
    type.Field("webClientId", &BuildSettings::webClientId);
    type.Field("storePageAddress", &BuildSettings::storePageAddress);
    type.Field("developerPageAddress", &BuildSettings::developerPageAddress);
    type.Field("cipherPassString", &BuildSettings::cipherPassString);
    type.Field("adUnits", &BuildSettings::adUnits);
    type.Field("adPlacements", &BuildSettings::adPlacements);
}

void BuildSettings::AdUnits::Describe(Type<AdUnits>& type) {
    type.Field("test", &AdUnits::test);
    type.Field("reward", &AdUnits::reward);
    type.Field("interstitial", &AdUnits::interstitial);
    type.Field("summon", &AdUnits::summon);
    type.Field("booster", &AdUnits::booster);
    type.Field("gameMode", &AdUnits::gameMode);
    type.Field("flyingChest", &AdUnits::flyingChest);
    type.Field("daily", &AdUnits::daily);
}

// Some keys also occur in AdUnits. They stay apart because each record is searched through its own
// table, and the log shows the path, such as "adPlacements/reward".
void BuildSettings::AdPlacements::Describe(Type<AdPlacements>& type) {
    type.Field("gameId", &AdPlacements::gameId);
    type.Field("reward", &AdPlacements::reward);
    type.Field("interstitial", &AdPlacements::interstitial);
    type.Field("summon", &AdPlacements::summon);
}

} // namespace fh
