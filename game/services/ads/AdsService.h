#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/services/ads/AdsTypes.h"

namespace fh {

class AdNetwork;

class CloudService;
class Device;
class IAdsService;
class PlayerProfile;

/// The one place through which the game shows advertisements: it decides who sees them and paces the interstitials.
class AdsService : public ZORBehaviour {
public:
    using RewardAdsPlace = fh::RewardAdsPlace;
    using InterAdsPlace = fh::InterAdsPlace;

    static void Describe(Type<AdsService>& type);

    /// While one runs, another answers `Failed` at once.
    Task<PlayedAdsState> PlayRewardAdsAsync(RewardAdsPlace place);
    Task<PlayedAdsState> PlayInterstitialAdsAsync(InterAdsPlace place);
    /// From the save's second start on, and once the interval has passed: plays one after a pause in real time.
    Task<> PlayInterstitialIfDue(int delayMs);

    bool IsNonAdsUser() const;
    bool IsPAU() const;
    bool IsReadyToServe() const;
    /// Seconds since the last advertisement.
    float TimeNoShowAds() const { return _timerShowAds; }
    /// The seconds that must have passed before an interstitial.
    int ConditionShowInters() const { return SecondShowIntersAds; }

    std::string FromAdsPlaceToAdsId(RewardAdsPlace place) const;
    std::string FromInterAdsPlaceToAdsId(InterAdsPlace place) const;
    void ShowBanner();
    void HideBanner();
    void ShowAdsNotAvailable(bool show);

    void ZORStart() override;
    void OnDependenciesReady() override;
    void Update() override;

private:
    Ref<AdNetwork> _adNetwork;
    Ref<Device> _device;
    IAdsService& Adapter() const;
    Task<PlayedAdsState> ShowRewarded(RewardAdsPlace place);

    Ref<CloudService> _cloudeService;
    Ref<PlayerProfile> _userData;
    Ref<GameObject> _noAdsPopup;
    Ref<GameObject> _adsLoading;
    std::shared_ptr<IAdsService> _adsService;
    float _timerShowAds = 0;
    int SecondShowIntersAds = 150;
    bool _isPlayingReward = false;
};

} // namespace fh
