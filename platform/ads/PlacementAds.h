#pragma once

#include "engine/core/Ref.h"
#include "platform/ads/AdNetwork.h"

#include <set>

namespace fh {

/// Hears from the second ad network. Whoever implements it is an `Object`.
class IPlacementAdsListener {
public:
    virtual ~IPlacementAdsListener() = default;

    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(AdError error, const std::string& message) = 0;
    virtual void OnOvraAdsAdLoaded(const std::string& placementId) = 0;
    virtual void OnOvraAdsFailedToLoad(const std::string& placementId, AdError error, const std::string& message) = 0;
    virtual void OnOvraAdsShowStart(const std::string& /*placementId*/) {}
    virtual void OnOvraAdsShowClick(const std::string& /*placementId*/) {}
    virtual void OnOvraAdsShowFailure(const std::string& placementId, AdError error, const std::string& message) = 0;
    virtual void OnOvraAdsShowComplete(const std::string& placementId, AdEnding ending) = 0;
};

/// The second ad network, which works by placements and a listener. A listener that is gone is not called.
class PlacementAds : public Object {
public:
    using Listener = Ref<IPlacementAdsListener>;

    static std::shared_ptr<PlacementAds> CreateDefault();

    Task<> Initialize(std::string gameId, bool testMode, Listener listener);
    Task<> Load(std::string placementId, Listener listener);
    Task<> Show(std::string placementId, Listener listener);

private:
    std::set<std::string> _loaded;
};

} // namespace fh
