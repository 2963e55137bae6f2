#pragma once

#include "engine/core/Type.h"
#include "platform/Platform.h"

#include <string>

namespace fh {

/// What differs from build to build: content/settings.json, overlaid by a settings.json in the data folder.
/// An empty address switches its service off.
struct BuildSettings {
    /// The units of the ad network in use.
    struct AdUnits {
        static void Describe(Type<AdUnits>& type);

        std::string test, reward, interstitial, summon, booster, gameMode, flyingChest, daily;
    };

    /// The ids of the second ad network.
    struct AdPlacements {
        static void Describe(Type<AdPlacements>& type);

        std::string gameId, reward, interstitial, summon;
    };

    /// Each entry of the data folder's file is read on its own: a faulty one is logged and skipped.
    static std::shared_ptr<BuildSettings> CreateDefault();
    /// An http(s) address, a path that is plainly one ("/", "./" or "../" first), or nothing.
    static bool IsCloudLocation(std::string_view address);
    static void Describe(Type<BuildSettings>& type);

    /// The URL of a cloud server, for when the command line names none.
    std::string cloudAddress;
    /// A PEM file of the authorities trusted for HTTPS, in place of the system's.
    std::string trustedCertificates;
    std::string geolocationAddress;
    std::string webClientId;
    std::string storePageAddress;
    std::string developerPageAddress;
    std::string cipherPassString;
    AdUnits adUnits;
    AdPlacements adPlacements;
};

} // namespace fh
