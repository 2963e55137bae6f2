#pragma once

#include "game/services/ads/IAdsService.h"

namespace fh {

/// An ad network for development, which shows nothing and always pays.
class FakeAdsService : public IAdsService, public Object {
public:
    Task<PlayedAdsState> PlayRewardAdsAsync(std::string adsId, std::string adPlacementId) override;
    Task<PlayedAdsState> PlayInterstitialAdsAsync(std::string adsId) override;
    void Init() override { IsReadyToServe = true; }

    std::string TestAdsPlace() const override { return {}; }
    std::string DailyAdsPlace() const override { return {}; }
};

} // namespace fh
