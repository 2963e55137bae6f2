/*
 * Offers the game's ad places on top of three network placements: reward, summon and interstitial.
 * The place getters hand out placement ids, which callers pass back to the two play methods, and
 * both of those go through Play. The listener methods report what became of each load or show, and
 * update the two maps that Play reads.
 */
#pragma once

#include "game/services/ads/IAdsService.h"
#include "platform/ads/PlacementAds.h"
#include "platform/storage/BuildSettings.h"

namespace fh {

/// The adapter of the second ad network.
class OvraAdsService : public IAdsService, public IPlacementAdsListener, public Object {
public:
    OvraAdsService();

    Task<PlayedAdsState> PlayRewardAdsAsync(std::string adsId, std::string adPlacementId) override;
    Task<PlayedAdsState> PlayInterstitialAdsAsync(std::string adsId) override;
    void Init() override;

    // Places that return the same placement share its loaded flag and its single show, so an ad
    // played for one of them must load again before another can play.
    std::string DefaultAdsPlace() const override { return _placements.reward; }
    std::string DailyAdsPlace() const override { return _placements.reward; }
    std::string SummonAdsPlace() const override { return _placements.summon; }
    std::string BoosterAdsPlace() const override { return _placements.reward; }
    std::string OfflineRewardAdsPlace() const override { return _placements.reward; }
    std::string KingdomQuestAdsPlace() const override { return _placements.reward; }
    std::string FlyingChestAdsPlace() const override { return _placements.reward; }
    std::string Reward_x2Speed() const override { return _placements.reward; }
    std::string DefaultInterAdsPlace() const override { return _placements.interstitial; }

    void OnInitializationComplete() override;
    void OnInitializationFailed(AdError error, const std::string& message) override;
    void OnOvraAdsAdLoaded(const std::string& placementId) override;
    void OnOvraAdsFailedToLoad(const std::string& placementId, AdError error, const std::string& message) override;
    void OnOvraAdsShowClick(const std::string& placementId) override;
    void OnOvraAdsShowFailure(const std::string& placementId, AdError error, const std::string& message) override;
    void OnOvraAdsShowComplete(const std::string& placementId, AdEnding ending) override;

private:
    // Takes the id by value, so that the coroutine has its own copy while it is suspended.
    Task<AdEnding> Play(std::string adsId);
    void Load(const std::string& placementId);
    void SetLoaded(const std::string& placementId, bool loaded);
    void EndShow(const std::string& placementId, AdEnding ending);

    // Copied once at construction; the ids are the keys of both maps.
    BuildSettings::AdPlacements _placements;
    /// Whether each placement is loaded.
    std::map<std::string, bool> _adsPlaceDict;
    /// The shows that have not ended, by placement.
    std::map<std::string, TaskSource<AdEnding>> _shows;
};

} // namespace fh
