#pragma once

#include "engine/core/OrderedMap.h"
#include "game/services/ads/IAdsService.h"
#include "platform/storage/BuildSettings.h"

namespace fh {

class AdNetwork;
class FullScreenAd;

/// The ad network in use. It keeps one rewarded advertisement ready for each unit, and one interstitial.
class MobileAdsService : public IAdsService, public Object {
public:
    explicit MobileAdsService(AdNetwork& network);

    Task<PlayedAdsState> PlayRewardAdsAsync(std::string adsId, std::string adPlacementId) override;
    Task<PlayedAdsState> PlayRewardAdsAsync(std::string adsId) { return ShowRewardedAd(std::move(adsId)); }
    /// Completes as soon as the advertisement starts to show.
    Task<PlayedAdsState> PlayInterstitialAdsAsync(std::string adsId) override;
    void Init() override;

    std::string TestAdsPlace() const override { return _units.test; }
    std::string DefaultAdsPlace() const override { return _units.reward; }
    std::string DailyAdsPlace() const override { return _units.daily; }
    std::string SummonAdsPlace() const override { return _units.summon; }
    std::string BoosterAdsPlace() const override { return _units.booster; }
    std::string OfflineRewardAdsPlace() const override { return _units.reward; }
    std::string KingdomQuestAdsPlace() const override { return _units.gameMode; }
    std::string FlyingChestAdsPlace() const override { return _units.flyingChest; }
    std::string Reward_Academy() const override { return _units.reward; }
    std::string Reward_x2Speed() const override { return _units.reward; }
    std::string Reward_FreeShopItem() const override { return _units.reward; }
    std::string Reward_BuyHero() const override { return _units.reward; }
    std::string DefaultInterAdsPlace() const override { return _units.interstitial; }

private:
    using Ad = std::shared_ptr<FullScreenAd>;

    Task<> InitAdsPlace();
    Task<Ad> LoadAdPlace(std::string adsId);
    Task<PlayedAdsState> ShowRewardedAd(std::string adsId);
    Task<> ClearAndReloadAds(std::string adsId);
    /// Joins the load that is running, if there is one.
    Task<> LoadIntersAds();
    Task<> FetchInterstitial();
    void OnIntersAdsClosed() { LoadIntersAds(); }

    Ref<AdNetwork> _network;
    BuildSettings::AdUnits _units;
    /// Null while a unit has nothing loaded.
    OrderedMap<std::string, Ad> _adsPlaceDict;
    Ad _interstitialAd;
    Task<> _interstitialLoad;
    /// Whether one has ever loaded.
    bool _isIntersAdsLoaded = false;
};

} // namespace fh
