/*
 * Decides whether an advertisement plays, runs it through the network adapter and publishes
 * messages about the rewarded ones. Rewarded plays pass a busy guard and the no-ads check,
 * interstitials pass the reachability, purchase and cloud checks. Both kinds share the loading
 * overlay and the timer that Update advances and a completed play resets. ZORStart creates the
 * adapter that all plays need.
 */
#include "game/services/ads/AdsService.h"

#include "engine/core/Text.h"
#include "game/persistence/PlayerProfile.h"
#include "game/persistence/cloud/CloudService.h"
#include "game/services/ads/MobileAdsService.h"
#include "platform/ads/AdNetwork.h"
#include "platform/device/Device.h"

namespace fh {

namespace {

const RegisterType<AdsService, ZORBehaviour> kAdsService("AdsService");

/// The count of days at which the week's no-ads right has run out.
constexpr int kNoAdsDaysOver = 8;

} // namespace

void AdsService::Describe(Type<AdsService>& type) {
    type.Inject("_adNetwork", &AdsService::_adNetwork);
    type.Inject("_device", &AdsService::_device);
    type.Inject("_cloudeService", &AdsService::_cloudeService);
    type.Inject("_userData", &AdsService::_userData);
    type.Field("_noAdsPopup", &AdsService::_noAdsPopup);
    type.Field("_adsLoading", &AdsService::_adsLoading);
    type.Field("SecondShowIntersAds", &AdsService::SecondShowIntersAds);
    type.Method("ShowAdsNotAvailable", &AdsService::ShowAdsNotAvailable);
}

void AdsService::OnDependenciesReady() {
    LocalContext().Register<AdsService>(this);
}

void AdsService::ZORStart() {
    _adsService = std::make_shared<MobileAdsService>(*_adNetwork);
    _adsService->Init();
}

void AdsService::Update() {
    _timerShowAds += Time::Delta();
}

Task<PlayedAdsState> AdsService::PlayRewardAdsAsync(RewardAdsPlace place) {
    if (_isPlayingReward)
        co_return PlayedAdsState::Failed;
    // A holder of a no-ads right gets the reward without a play, and the pacing timer is left as
    // it was.
    if (IsNonAdsUser()) {
        Broker::Publish(MessageAdsShowed{NameOf(place), true});
        co_return PlayedAdsState::Completed;
    }

    _isPlayingReward = true;
    _adsLoading->SetActive(true);
    // Starts as Failed so that an exception still leaves a valid answer and reaches the steps
    // below, which lower the busy flag and hide the overlay.
    PlayedAdsState result = PlayedAdsState::Failed;
    try {
        result = co_await ShowRewarded(place);
    } catch (const std::exception&) {
        // The caller learns of it as a failed play.
    }
    _isPlayingReward = false;
    _adsLoading->SetActive(false);
    if (result == PlayedAdsState::Completed)
        _timerShowAds = 0;
    co_return result;
}

Task<PlayedAdsState> AdsService::PlayInterstitialAdsAsync(InterAdsPlace place) {
    // Tested before the rights, so an offline player gets Failed even with a no-ads right. Online,
    // the cases below answer Completed without showing anything.
    if (_device->Reachability() == NetworkReachability::NotReachable)
        co_return PlayedAdsState::Failed;
    if (IsNonAdsUser() || IsPAU() || !_cloudeService->AllowInterAds())
        co_return PlayedAdsState::Completed;

    // Reset before the play and again after a completed one. A failed play therefore also restarts
    // the interval, and PlayInterstitialIfDue does not retry straight away.
    _timerShowAds = 0;
    _adsLoading->SetActive(true);
    PlayedAdsState result = PlayedAdsState::Failed;
    try {
        result = co_await Adapter().PlayInterstitialAdsAsync(FromInterAdsPlaceToAdsId(place));
    } catch (const std::exception&) {
        // The caller learns of it as a failed play.
    }
    // A rewarded play may have begun during the wait and uses the same overlay, which then has to
    // stay up until that play ends.
    _adsLoading->SetActive(_isPlayingReward);
    if (result == PlayedAdsState::Completed)
        _timerShowAds = 0;
    co_return result;
}

Task<> AdsService::PlayInterstitialIfDue(int delayMs) {
    // With the default interval of 150, a timer at 149.5 returns here and one at 150 goes on. A
    // session count of 1 returns whatever the timer says.
    if (_userData->MasterData()._GameSesion <= 1 || TimeNoShowAds() < static_cast<float>(ConditionShowInters()))
        co_return;
    co_await Delay(delayMs, Clock::Real);
    // Started without being awaited, so this task finishes before the play does.
    PlayInterstitialAdsAsync(InterAdsPlace::Inter_default);
}

bool AdsService::IsNonAdsUser() const {
    MasterData& data = _userData->MasterData();
    const auto holds = [&](CurrencyType type) { return data._currencyData.GetCurrencyByType(type).Value() > 0; };
    // The permanent right needs only a value above 0. The 7-day one also depends on the day count:
    // 7 still holds, 8 no longer does.
    return holds(CurrencyType::No_ads) || (holds(CurrencyType::No_ads_7day) && data._noAds7Day_count < kNoAdsDaysOver);
}

bool AdsService::IsPAU() const {
    return _userData->MasterData().PurchaseData.IsPAU.Value();
}

bool AdsService::IsReadyToServe() const {
    // Answers false before ZORStart, where Adapter would throw.
    return _adsService && _adsService->IsReadyToServe;
}

std::string AdsService::FromAdsPlaceToAdsId(RewardAdsPlace place) const {
    switch (place) {
    case RewardAdsPlace::Reward_DailyQuest:
        return Adapter().DailyAdsPlace();
    case RewardAdsPlace::Reward_Summon:
        return Adapter().SummonAdsPlace();
    case RewardAdsPlace::Reward_Booster:
    case RewardAdsPlace::Reward_Dragon_Ads:
        return Adapter().BoosterAdsPlace();
    case RewardAdsPlace::Reward_GameMode:
        return Adapter().KingdomQuestAdsPlace();
    case RewardAdsPlace::Reward_Academy:
        return Adapter().Reward_Academy();
    case RewardAdsPlace::Reward_FreeShopItem:
        return Adapter().Reward_FreeShopItem();
    case RewardAdsPlace::Reward_BuyHero:
        return Adapter().Reward_BuyHero();
    // Places with no case of their own, such as Reward_Dungeon or Reward_Fortune_Wheel, use the
    // default unit.
    default:
        return Adapter().DefaultAdsPlace();
    }
}

std::string AdsService::FromInterAdsPlaceToAdsId(InterAdsPlace /*place*/) const {
    return Adapter().DefaultInterAdsPlace();
}

void AdsService::ShowBanner() {
    if (!IsNonAdsUser())
        Adapter().ShowBanner();
}

void AdsService::HideBanner() {
    if (!IsNonAdsUser())
        Adapter().HideBanner();
}

void AdsService::ShowAdsNotAvailable(bool show) {
    _noAdsPopup->SetActive(show);
}

// Throws until ZORStart has run. The two play methods turn that into Failed; ShowBanner and the id
// lookups let it through to their caller.
IAdsService& AdsService::Adapter() const {
    if (!_adsService)
        throw NullReference("The ad service has not started yet");
    return *_adsService;
}

Task<PlayedAdsState> AdsService::ShowRewarded(RewardAdsPlace place) {
    Broker::Publish(MessageAdsAttempt{NameOf(place)});
    const PlayedAdsState result =
        co_await Adapter().PlayRewardAdsAsync(FromAdsPlaceToAdsId(place), Text::ToLower(NameOf(place)));
    if (result == PlayedAdsState::Completed)
        // A listener's fault must not cost the player the reward.
        Guarded([&] { Broker::Publish(MessageAdsShowed{NameOf(place), false}); });
    else
        Broker::Publish(MessageAdsFailed{NameOf(place)});
    co_return result;
}

} // namespace fh
