/*
 * Imitates an ad network without showing anything: a rewarded play waits two seconds, an
 * interstitial ends at once, and both answer Completed whatever ids they get.
 */
#include "game/services/ads/FakeAdsService.h"

#include "engine/core/Log.h"
#include "engine/core/Wait.h"

namespace fh {

namespace {

constexpr int kPlayMs = 2000;

} // namespace

Task<PlayedAdsState> FakeAdsService::PlayRewardAdsAsync(std::string /*adsId*/, std::string /*adPlacementId*/) {
    Log::Debug("FakeAdsService Play");
    co_await Delay(kPlayMs);
    co_return PlayedAdsState::Completed;
}

Task<PlayedAdsState> FakeAdsService::PlayInterstitialAdsAsync(std::string /*adsId*/) {
    Log::Debug("FakeAdsService Play");
    co_return PlayedAdsState::Completed;
}

} // namespace fh
