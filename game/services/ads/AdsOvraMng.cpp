/*
 * Drives one ad network through callbacks for two placements, an interstitial and a rewarded one.
 * Start initialises the network with this object as the listener, and completion loads both
 * placements. Load callbacks raise a ready flag, a show lowers it, and the network's report on the
 * show leads to the stored game callback at the end of a frame.
 */
#include "game/services/ads/AdsOvraMng.h"

#include "engine/scene/Scenes.h"
#include "platform/storage/BuildSettings.h"

namespace fh {

namespace {

const RegisterType<AdsOvraMng, Component> kAdsOvraMng("AdsOvraMng");

/// Outlives the scenes: the one ad manager, kept across loads, to which a later copy of its object yields.
Ref<AdsOvraMng> instance;

} // namespace

void AdsOvraMng::Describe(Type<AdsOvraMng>& type) {
    type.Field("testMode", &AdsOvraMng::testMode);
}

Ref<AdsOvraMng> AdsOvraMng::Instance() {
    return instance;
}

void AdsOvraMng::Awake() {
    // A later copy, for instance from loading the same scene again, disables itself and destroys
    // its whole object, so the first one keeps its flags and callbacks.
    if (instance) {
        SetEnabled(false);
        return Destroy(&GetObject());
    }
    instance = this;
    Scenes::Keep(GetObject());
    // Must be filled before Start, which passes on gameId. The placement ids are also what the
    // callbacks compare against to tell the two kinds apart.
    const BuildSettings::AdPlacements& placements = Platform::Get<BuildSettings>().adPlacements;
    gameId = placements.gameId;
    IntertialAdsPlacement = placements.interstitial;
    RewardAdsPlacement = placements.reward;
}

// A plain component that outlives scenes under its own process-wide instance, so the context does not fill it.
void AdsOvraMng::Start() {
    Platform::Get<PlacementAds>().Initialize(gameId, testMode, this);
}

bool AdsOvraMng::IsInterAdsReady() {
    if (!mIsInterAdsReady)
        Load(IntertialAdsPlacement);
    return mIsInterAdsReady;
}

bool AdsOvraMng::IsRewardAdsReady() {
    if (!mIsRewardVideoReady)
        Load(RewardAdsPlacement);
    return mIsRewardVideoReady;
}

void AdsOvraMng::ShowInterAds(std::function<void()> callback) {
    if (!mIsInterAdsReady)
        return;
    // Stored before Show, because the network reports to this object and ReportInterstitial then
    // reads this field.
    mInterAdsCb = std::move(callback);
    Log::Debug("Showing Ad: {}", IntertialAdsPlacement);
    Platform::Get<PlacementAds>().Show(IntertialAdsPlacement, this);
    mIsInterAdsReady = false;
}

void AdsOvraMng::ShowRewardVideo(RewardCallback callback) {
    mRewardAdsCallback = std::move(callback);
    Platform::Get<PlacementAds>().Show(RewardAdsPlacement, this);
    mIsRewardVideoReady = false;
}

void AdsOvraMng::OnInitializationComplete() {
    Log::Debug("Ovra Ads initialization complete.");
    Load(IntertialAdsPlacement);
    Load(RewardAdsPlacement);
}

void AdsOvraMng::OnInitializationFailed(AdError error, const std::string& message) {
    Log::Debug("Ovra Ads Initialization Failed: {} - {}", NameOf(error), message);
}

void AdsOvraMng::OnOvraAdsAdLoaded(const std::string& placementId) {
    Log::Debug("OnOvraAdsAdLoaded Ad: {}", placementId);
    MarkReady(placementId);
}

void AdsOvraMng::OnOvraAdsFailedToLoad(const std::string& placementId, AdError error, const std::string&) {
    // InternalError ends the attempts; any other error asks for the same placement again at once.
    if (error != AdError::InternalError)
        Load(placementId);
}

void AdsOvraMng::OnOvraAdsShowFailure(const std::string& placementId, AdError error, const std::string& message) {
    Log::Debug("Error showing Ad Unit {}: {} - {}", placementId, NameOf(error), message);
    if (placementId == RewardAdsPlacement)
        ReportReward(false);
}

void AdsOvraMng::OnOvraAdsShowComplete(const std::string& placementId, AdEnding ending) {
    if (placementId == RewardAdsPlacement) {
        Load(placementId);
        // Any ending other than Completed is reported as not earned, with the value 0.
        ReportReward(ending == AdEnding::Completed);
    } else if (placementId == IntertialAdsPlacement) {
        ReportInterstitial();
        Load(placementId);
    }
}

void AdsOvraMng::OnOvraAdsReady(const std::string& placementId) {
    Log::Debug("Ovra Ads OnOvraAdsReady: {}", placementId);
    MarkReady(placementId);
}

void AdsOvraMng::OnOvraAdsDidError(const std::string& message) {
    Log::Debug("Ovra Ads OnOvraAdsDidError: {}", message);
}

void AdsOvraMng::OnOvraAdsDidStart(const std::string& placementId) {
    Log::Debug("Ovra Ads OnOvraAdsDidStart: {}", placementId);
}

void AdsOvraMng::Load(const std::string& placementId) {
    Platform::Get<PlacementAds>().Load(placementId, this);
}

void AdsOvraMng::MarkReady(const std::string& placementId) {
    // Or-assignment only raises a flag: a load of one placement leaves the other's flag alone, and
    // a second report for the same placement changes nothing.
    mIsRewardVideoReady |= placementId == RewardAdsPlacement;
    mIsInterAdsReady |= placementId == IntertialAdsPlacement;
}

Task<> AdsOvraMng::ReportReward(bool earned) {
    // Waiting lets the network's own callback return before game code runs.
    co_await EndOfFrame();
    // Works on a copy, so the callback may start another show and replace the field while it runs.
    // An empty callback is skipped.
    if (const RewardCallback callback = mRewardAdsCallback)
        callback(earned, earned ? 1 : 0);
}

Task<> AdsOvraMng::ReportInterstitial() {
    co_await EndOfFrame();
    if (const auto callback = mInterAdsCb)
        callback();
}

} // namespace fh
