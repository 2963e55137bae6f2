/*
 * Plays rewarded and interstitial ads through PlacementAds and turns its callbacks into results
 * that a coroutine can await. Init registers this object as the listener, and the completed
 * initialization enters the three placements in _adsPlaceDict and starts loading them. Play then
 * waits on a source in _shows until a failure or completion callback reaches EndShow, which
 * answers it and schedules the next load. Until initialization completes the dictionary is empty,
 * so a play fails at once.
 */
#include "game/services/ads/OvraAdsService.h"

#include "engine/core/Log.h"
#include "engine/core/Wait.h"

namespace fh {

namespace {

constexpr int kLoadingTimeMs = 2000;
constexpr double kSecondsBeforeReload = 0.3;

} // namespace

// A plain object, not a behaviour, so the dependency context does not fill it.
OvraAdsService::OvraAdsService() : _placements(Platform::Get<BuildSettings>().adPlacements) {}

Task<PlayedAdsState> OvraAdsService::PlayRewardAdsAsync(std::string adsId, std::string /*adPlacementId*/) {
    const AdEnding ending = co_await Play(adsId);
    if (ending == AdEnding::Completed)
        co_return PlayedAdsState::Completed;
    // An ending that is neither completed nor skipped counts as a failure.
    co_return ending == AdEnding::Skipped ? PlayedAdsState::Skip : PlayedAdsState::Failed;
}

Task<PlayedAdsState> OvraAdsService::PlayInterstitialAdsAsync(std::string adsId) {
    const AdEnding ending = co_await Play(adsId);
    // A skipped interstitial still counts as completed, unlike a skipped reward ad.
    co_return ending == AdEnding::Failed ? PlayedAdsState::Failed : PlayedAdsState::Completed;
}

void OvraAdsService::Init() {
    Platform::Get<PlacementAds>().Initialize(_placements.gameId, false, this);
}

void OvraAdsService::OnInitializationComplete() {
    for (const std::string& placementId : {_placements.reward, _placements.summon, _placements.interstitial}) {
        // The entry must exist before the load is asked for, since SetLoaded ignores placements it
        // does not find.
        _adsPlaceDict[placementId] = false;
        Load(placementId);
    }
    IsReadyToServe = true;
}

void OvraAdsService::OnInitializationFailed(AdError /*error*/, const std::string& message) {
    Log::Error("OvraAds init fail: {}", message);
}

void OvraAdsService::OnOvraAdsAdLoaded(const std::string& placementId) {
    SetLoaded(placementId, true);
}

void OvraAdsService::OnOvraAdsFailedToLoad(const std::string& placementId, AdError, const std::string& message) {
    SetLoaded(placementId, false);
    Log::Error("OvraAds {} Load fail: {}", placementId, message);
}

void OvraAdsService::OnOvraAdsShowClick(const std::string& placementId) {
    Log::Error("OvraAds {} Get Clicked ", placementId);
}

void OvraAdsService::OnOvraAdsShowFailure(const std::string& placementId, AdError, const std::string& message) {
    Log::Error("OvraAds {} show fail: {}", placementId, message);
    EndShow(placementId, AdEnding::Failed);
}

void OvraAdsService::OnOvraAdsShowComplete(const std::string& placementId, AdEnding ending) {
    EndShow(placementId, ending);
}

Task<AdEnding> OvraAdsService::Play(std::string adsId) {
    // Placements get their entries when initialization completes and are not erased afterwards, so
    // the lookups below add none.
    if (!_adsPlaceDict.contains(adsId))
        co_return AdEnding::Failed;
    if (!_adsPlaceDict[adsId]) {
        // An ad that is not loaded gets one more chance: a load and two seconds of real time,
        // after which the flag is read again.
        Load(adsId);
        co_await Delay(kLoadingTimeMs, Clock::Real);
    }
    // One show pays for one play.
    if (!_adsPlaceDict[adsId] || _shows.contains(adsId))
        co_return AdEnding::Failed;
    Platform::Get<PlacementAds>().Show(adsId, this);
    co_return co_await _shows[adsId].GetTask();
}

void OvraAdsService::Load(const std::string& placementId) {
    Platform::Get<PlacementAds>().Load(placementId, this);
}

void OvraAdsService::SetLoaded(const std::string& placementId, bool loaded) {
    // Looking up with find keeps an unknown placement out of the dictionary, where Play would take
    // it for a valid one.
    if (const auto found = _adsPlaceDict.find(placementId); found != _adsPlaceDict.end())
        found->second = loaded;
}

void OvraAdsService::EndShow(const std::string& placementId, AdEnding ending) {
    SetLoaded(placementId, false);
    After(
        this, kSecondsBeforeReload, [this, placementId] { Load(placementId); }, Clock::Real);
    // The entry leaves the map before the result is set, so a waiter that plays the same placement
    // again does not find its old show there.
    if (const auto show = _shows.extract(placementId))
        show.mapped().SetResult(ending);
}

} // namespace fh
