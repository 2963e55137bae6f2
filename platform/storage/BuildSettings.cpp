#include "platform/storage/BuildSettings.h"

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "platform/storage/Files.h"

namespace fh {

namespace {

constexpr std::string_view kFileName = "settings.json";

} // namespace

std::shared_ptr<BuildSettings> BuildSettings::CreateDefault() {
    auto settings = std::make_shared<BuildSettings>(Content::ReadTable<BuildSettings>(kFileName));
    try {
        const Files& files = Platform::Get<Files>();
        if (const std::optional<std::string> text = files.Read(kFileName)) {
            BuildSettings overridden = *settings;
            Content::ReadJson(files.PathOf(kFileName).string(), *text, CodecOf<BuildSettings>(), &overridden);
            *settings = overridden;
        }
    } catch (const std::runtime_error& error) {
        Log::Error("The data folder's settings are ignored: {}", error.what());
    }
    return settings;
}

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

void BuildSettings::AdPlacements::Describe(Type<AdPlacements>& type) {
    type.Field("gameId", &AdPlacements::gameId);
    type.Field("reward", &AdPlacements::reward);
    type.Field("interstitial", &AdPlacements::interstitial);
    type.Field("summon", &AdPlacements::summon);
}

} // namespace fh
