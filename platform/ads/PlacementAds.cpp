/*
 * Offers the listener style of advertisement on top of `AdNetwork`, turning each awaited result
 * into a callback. A placement has to be loaded before it is shown, and `_loaded` carries that
 * fact from one call to the other. Listeners are checked again after each wait, because their
 * object may be destroyed meanwhile.
 */
#include "platform/ads/PlacementAds.h"

#include "engine/core/Wait.h"
#include "platform/storage/BuildSettings.h"

namespace fh {

std::shared_ptr<PlacementAds> PlacementAds::CreateDefault() {
    return std::make_shared<PlacementAds>();
}

Task<> PlacementAds::Initialize(std::string gameId, bool /*testMode*/, Listener listener) {
    const AdError error = co_await Platform::Get<AdNetwork>().Initialize();
    if (!listener)
        co_return;
    // An empty id is reported ahead of any error from the network.
    if (gameId.empty())
        listener->OnInitializationFailed(AdError::InitializeFailed, "The game id is empty");
    else if (error != AdError::None)
        listener->OnInitializationFailed(error, "The network did not start");
    else
        listener->OnInitializationComplete();
}

Task<> PlacementAds::Load(std::string placementId, Listener listener) {
    const AdError error = co_await Platform::Get<AdNetwork>().Load(placementId);
    if (!listener)
        co_return;
    if (error != AdError::None)
        co_return listener->OnOvraAdsFailedToLoad(placementId, error, "No advertisement came");
    // Reached only with a live listener, so a load whose listener has gone leaves the placement
    // unloaded.
    _loaded.insert(placementId);
    listener->OnOvraAdsAdLoaded(placementId);
}

Task<> PlacementAds::Show(std::string placementId, Listener listener) {
    // Taken out before the first wait, so one load pays for one show: a second call in the same
    // frame gets `NotReady`. The load is used up even if the show then fails.
    const bool loaded = _loaded.erase(placementId) > 0;
    co_await NextFrame();
    if (!listener)
        co_return;
    if (!loaded)
        co_return listener->OnOvraAdsShowFailure(placementId, AdError::NotReady, "The placement is not loaded");

    listener->OnOvraAdsShowStart(placementId);
    // Any placement other than the configured interstitial is shown as rewarded.
    const bool interstitial = placementId == Platform::Get<BuildSettings>().adPlacements.interstitial;
    const AdEnding ending = co_await Platform::Get<AdNetwork>().Show(placementId, interstitial ? AdFormat::Interstitial
                                                                                               : AdFormat::Rewarded);
    if (!listener)
        co_return;
    // A skipped advertisement also counts as complete, so the listener must look at `ending`
    // before it grants anything.
    if (ending == AdEnding::Failed)
        listener->OnOvraAdsShowFailure(placementId, AdError::ShowFailed, "The advertisement did not appear");
    else
        listener->OnOvraAdsShowComplete(placementId, ending);
}

} // namespace fh
