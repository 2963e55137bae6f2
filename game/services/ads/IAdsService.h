#pragma once

#include "engine/core/Task.h"
#include "game/services/ads/AdsTypes.h"

#include <stdexcept>

namespace fh {

/// Thrown by an operation that an ad network does not offer.
class NotImplemented : public std::logic_error {
public:
    NotImplemented() : std::logic_error("The method or operation is not implemented.") {}
};

/// What the ad service needs of an ad network. The getters give the ad unit of a placement. Whatever an adapter does
/// not override throws `NotImplemented`.
class IAdsService {
public:
    virtual ~IAdsService() = default;

    virtual Task<PlayedAdsState> PlayRewardAdsAsync(std::string adsId, std::string adPlacementId) = 0;
    virtual Task<PlayedAdsState> PlayInterstitialAdsAsync(std::string adsId) = 0;
    virtual void Init() = 0;
    virtual void ShowBanner() { throw NotImplemented(); }
    virtual void HideBanner() { throw NotImplemented(); }

    virtual std::string TestAdsPlace() const { throw NotImplemented(); }
    virtual std::string DefaultAdsPlace() const { throw NotImplemented(); }
    virtual std::string DailyAdsPlace() const { throw NotImplemented(); }
    virtual std::string SummonAdsPlace() const { throw NotImplemented(); }
    virtual std::string BoosterAdsPlace() const { throw NotImplemented(); }
    virtual std::string OfflineRewardAdsPlace() const { throw NotImplemented(); }
    virtual std::string KingdomQuestAdsPlace() const { throw NotImplemented(); }
    virtual std::string FlyingChestAdsPlace() const { throw NotImplemented(); }
    virtual std::string Reward_Academy() const { throw NotImplemented(); }
    virtual std::string Reward_x2Speed() const { throw NotImplemented(); }
    virtual std::string Reward_FreeShopItem() const { throw NotImplemented(); }
    virtual std::string Reward_BuyHero() const { throw NotImplemented(); }
    virtual std::string DefaultInterAdsPlace() const { throw NotImplemented(); }

    bool IsReadyToServe = false;
};

} // namespace fh
