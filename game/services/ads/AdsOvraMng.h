/*
 * Declares a component that sits between the game and an ad network: the game asks for readiness
 * and shows with a callback, the network answers through the listener overrides, and the ready
 * flags and stored callbacks link the two sides.
 */
#pragma once

#include "engine/Engine.h"
#include "platform/ads/PlacementAds.h"

namespace fh {

/// A self-contained manager of the second ad network, which answers through callbacks and outlives its scene.
class AdsOvraMng : public Component, public IPlacementAdsListener {
public:
    using RewardCallback = std::function<void(bool earned, int value)>;

    static void Describe(Type<AdsOvraMng>& type);
    // Empty until the first Awake has run.
    static Ref<AdsOvraMng> Instance();

    // Each asks for a load when the answer is no.
    bool IsInterAdsReady();
    bool IsRewardAdsReady();

    /// Does nothing unless an interstitial is ready.
    void ShowInterAds(std::function<void()> callback);
    // The callback gets true and 1 after a Completed ending, false and 0 after another ending or a
    // failed show.
    void ShowRewardVideo(RewardCallback callback);
    void ShowAd() {}

    // Held in memory only, so the count starts from 0 with each process.
    void InCreaseGameSession() { ++mGameSessionCount; }
    int GetGameSessionCount() const { return mGameSessionCount; }
    void ReSetGameSession() { mGameSessionCount = 0; }
    bool IsInitial() const { return mIsInitial; }

    void Awake() override;
    void Start() override;

    void OnInitializationComplete() override;
    void OnInitializationFailed(AdError error, const std::string& message) override;
    void OnOvraAdsAdLoaded(const std::string& placementId) override;
    void OnOvraAdsFailedToLoad(const std::string& placementId, AdError error, const std::string& message) override;
    void OnOvraAdsShowFailure(const std::string& placementId, AdError error, const std::string& message) override;
    void OnOvraAdsShowComplete(const std::string& placementId, AdEnding ending) override;

    // The network's older listener.
    void OnOvraAdsReady(const std::string& placementId);
    void OnOvraAdsDidError(const std::string& message);
    void OnOvraAdsDidStart(const std::string& placementId);

private:
    void Load(const std::string& placementId);
    void MarkReady(const std::string& placementId);
    Task<> ReportReward(bool earned);
    Task<> ReportInterstitial();

    // Kept after it has run, until the next show replaces it, so whatever it captures must stay
    // valid that long.
    RewardCallback mRewardAdsCallback;
    std::function<void()> mInterAdsCb;
    int mGameSessionCount = 0;
    bool mIsInitial = false;
    std::string gameId;
    std::string IntertialAdsPlacement;
    std::string RewardAdsPlacement;
    // Read once, in Start; a later change does not reach the network.
    bool testMode = false;
    bool mIsRewardVideoReady = false;
    bool mIsInterAdsReady = false;
};

} // namespace fh
