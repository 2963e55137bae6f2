/*
 * Guards a popup's reward so that one offer is paid at most once. A subclass calls Offer to arm it
 * and supplies Grant; Claim uses up the offer, pays and closes. ClaimByAds blocks Claim while the
 * advertisement runs, then claims with the bonus if it was completed.
 */
#include "game/screens/features/rewards/ClaimPopup.h"

#include "engine/ui/Button.h"
#include "framework/screens/UIModalManager.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/InventoryHelper.h"
#include "game/services/ads/AdsService.h"

namespace fh {
namespace {

const RegisterType<ClaimPopup, UIModal> kClaimPopup("ClaimPopup");

constexpr int kAdBonus = 2;

} // namespace

void ClaimPopup::Describe(Type<ClaimPopup>& type) {
    type.Inject("_userData", &ClaimPopup::_userData);
    type.Inject("_adsService", &ClaimPopup::_adsService);
    type.Inject("_invenHelper", &ClaimPopup::_invenHelper);
    type.Field("_adsClaimBtn", &ClaimPopup::_adsClaimBtn);
    type.Method("Claim", &ClaimPopup::Claim);
}

void ClaimPopup::OnDependenciesReady() {
    UIModal::OnDependenciesReady();
    // The advertisement button is optional, and a popup without one offers the plain claim alone.
    if (_adsClaimBtn)
        _adsClaimBtn->onClick.Add(this, [this] { ClaimByAds(); });
}

bool ClaimPopup::Claim(int rewardBonus) {
    // The order of the tests matters: during an advertisement the exchange is not reached, so the
    // offer survives. Otherwise it is cleared before Grant, and a repeated call finds nothing to
    // pay.
    if (_isWatchingAd || !std::exchange(_isOffered, false))
        return false;
    Grant(rewardBonus);
    UIModalManager::Close(this);
    return true;
}

Task<> ClaimPopup::ClaimByAds() {
    if (_isWatchingAd || !_isOffered)
        co_return;
    _isWatchingAd = true;
    const Task<PlayedAdsState> ad = _adsService->PlayRewardAdsAsync(RewardAdsPlace::Reward_Offline);
    // However the advertisement ends, the plain claim must work again.
    ad.OnDone(this, [this] { _isWatchingAd = false; });
    // Claim refuses while _isWatchingAd is set, so the callback above has to clear it before this
    // resumes. A reward of 50 then pays 100.
    if (co_await ad == PlayedAdsState::Completed)
        Claim(kAdBonus);
}

void ClaimPopup::GrantCurrencies(const std::vector<InGameCurrencyReward>& rewards, int rewardBonus) const {
    for (const InGameCurrencyReward& reward : rewards)
        _userData->MasterData()._currencyData.AddCurrency(reward._type, reward._value * rewardBonus);
}

} // namespace fh
