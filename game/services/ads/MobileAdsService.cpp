/*
 * Loads and shows advertisements, holding rewarded ones by unit in _adsPlaceDict and a single
 * interstitial. Init starts the network and then fills both stores. A rewarded play takes the
 * stored advertisement or loads one on the spot, and closing either kind leads to the next load.
 */
#include "game/services/ads/MobileAdsService.h"

#include "engine/core/Log.h"
#include "platform/ads/AdNetwork.h"

namespace fh {

namespace {

bool CanShow(const std::shared_ptr<FullScreenAd>& ad) {
    return ad && ad->CanShowAd();
}

} // namespace

// The ad units are a plain record of the build's settings, not a service that can be injected.
MobileAdsService::MobileAdsService(AdNetwork& network)
    : _network(&network), _units(Platform::Get<BuildSettings>().adUnits) {}

Task<PlayedAdsState> MobileAdsService::PlayRewardAdsAsync(std::string adsId, std::string /*adPlacementId*/) {
    return ShowRewardedAd(std::move(adsId));
}

Task<PlayedAdsState> MobileAdsService::PlayInterstitialAdsAsync(std::string /*adsId*/) {
    // Until a first load has succeeded, a call waits for one. After that it does not wait: with
    // nothing to show, it starts a load in the background and answers NotInit.
    const bool loadsFirst = !_isIntersAdsLoaded;
    if (loadsFirst)
        co_await LoadIntersAds();
    if (!CanShow(_interstitialAd)) {
        Log::Error("Interstitial ad is not ready yet.");
        if (!loadsFirst)
            LoadIntersAds();
        co_return PlayedAdsState::NotInit;
    }
    Log::Debug("Showing interstitial ad.");
    _interstitialAd->Show();
    co_return PlayedAdsState::Completed;
}

void MobileAdsService::Init() {
    _network->Initialize().OnDone(this, [this] {
        // Raised once the network is up, before any advertisement has loaded.
        IsReadyToServe = true;
        InitAdsPlace();
        LoadIntersAds();
    });
}

Task<> MobileAdsService::InitAdsPlace() {
    std::vector<std::string> units;
    for (const std::string& unit :
         {_units.reward, _units.summon, _units.booster, _units.gameMode, _units.flyingChest}) {
        // Units may share an id, and each id is loaded once: if two of the five are equal, four
        // loads run, one after another.
        if (!_adsPlaceDict.Contains(unit))
            units.push_back(unit);
        _adsPlaceDict[unit] = nullptr;
    }
    for (const std::string& unit : units) {
        const Ad ad = co_await LoadAdPlace(unit);
        _adsPlaceDict[unit] = ad;
    }
}

Task<MobileAdsService::Ad> MobileAdsService::LoadAdPlace(std::string adsId) {
    const FullScreenAd::LoadResult result = co_await FullScreenAd::Load(adsId, AdFormat::Rewarded);
    if (result.ad)
        Log::Debug("Rewarded ad loaded with response : {}", result.ad->GetResponseInfo());
    else
        Log::Error("Rewarded ad failed to load an ad with error : {}", NameOf(result.error));
    co_return result.ad;
}

Task<PlayedAdsState> MobileAdsService::ShowRewardedAd(std::string adsId) {
    // An id without an entry falls back to the reward unit, whose entry InitAdsPlace creates.
    const std::string unit = _adsPlaceDict.Contains(adsId) ? adsId : _units.reward;
    Ad ad = _adsPlaceDict.At(unit);
    if (!CanShow(ad))
        ad = co_await LoadAdPlace(unit);
    if (!CanShow(ad))
        co_return PlayedAdsState::Failed;

    // Whichever comes first counts.
    const TaskSource<PlayedAdsState> result;
    // Added before Show so that no close is missed. Closing without the reward gives Failed; after
    // the reward, this result comes too late to count.
    ad->closed.Add(this, [this, unit, result] {
        ClearAndReloadAds(unit);
        result.SetResult(PlayedAdsState::Failed);
    });
    ad->Show([result] { result.SetResult(PlayedAdsState::Completed); });
    co_return co_await result.GetTask();
}

Task<> MobileAdsService::ClearAndReloadAds(std::string adsId) {
    if (CanShow(_adsPlaceDict[adsId]))
        co_return;
    // The entry is emptied before the old advertisement is destroyed, so a play during the reload
    // finds null and loads its own.
    if (const Ad spent = std::exchange(_adsPlaceDict[adsId], nullptr))
        spent->Destroy();
    const Ad ad = co_await LoadAdPlace(adsId);
    _adsPlaceDict[adsId] = ad;
}

Task<> MobileAdsService::LoadIntersAds() {
    // Callers that arrive during a load get the same task, so two requests do not fetch two
    // interstitials.
    if (_interstitialLoad.IsDone())
        _interstitialLoad = FetchInterstitial();
    return _interstitialLoad;
}

Task<> MobileAdsService::FetchInterstitial() {
    const FullScreenAd::LoadResult result = co_await FullScreenAd::Load(_units.interstitial, AdFormat::Interstitial);
    if (!result.ad)
        co_return Log::Error("interstitial ad failed to load an ad with error : {}", NameOf(result.error));
    Log::Debug("Interstitial ad loaded with response : {}", result.ad->GetResponseInfo());
    _interstitialAd = result.ad;
    // Closing this interstitial fetches the next one. After a failed load this point is not
    // reached, and the previous advertisement and flag stay as they were.
    _interstitialAd->closed.Add(this, [this] { OnIntersAdsClosed(); });
    _isIntersAdsLoaded = true;
}

} // namespace fh
