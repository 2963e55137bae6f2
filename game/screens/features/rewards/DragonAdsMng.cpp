/*
 * Shows a dragon in the 3D preview and on a detail page, and grants it once enough rewarded
 * advertisements have been completed. The saved count of watched advertisements drives everything:
 * the button text follows it, a click is accepted only below the requirement, and reaching the
 * requirement claims the dragon. The preview is loaded each time the panel is enabled with its
 * dependencies ready, and switched off when it is disabled.
 */
#include "game/screens/features/rewards/DragonAdsMng.h"

#include "engine/assets/ContentCheck.h"
#include "engine/ui/Label.h"
#include "game/persistence/PlayerProfile.h"
#include "game/progression/InventoryHelper.h"
#include "game/screens/home/collections/Character3DShow.h"
#include "game/screens/home/collections/details/DragonDetailUI.h"
#include "game/services/ads/AdsService.h"

namespace fh {
namespace {

const RegisterType<DragonAdsMng, ZORBehaviour> kDragonAdsMng("DragonAdsMng");

/// The model first shows the stars the player has; this lets it settle before they are replaced.
constexpr int kPreviewSettleMs = 120;
constexpr int kShownStars = 5;

} // namespace

void DragonAdsMng::Describe(Type<DragonAdsMng>& type) {
    type.Inject("_invenHelper", &DragonAdsMng::_invenHelper);
    type.Inject("_userData", &DragonAdsMng::_userData);
    type.Inject("_adsService", &DragonAdsMng::_adsService);
    type.Inject("_charShow", &DragonAdsMng::_charShow);
    type.Field("_dragonDetail", &DragonAdsMng::_dragonDetail);
    type.Field("_itemId", &DragonAdsMng::_itemId);
    type.Field("_itemType", &DragonAdsMng::_itemType);
    type.Field("_textAds", &DragonAdsMng::_textAds);
    type.Field("_requireViewAds", &DragonAdsMng::_requireViewAds);
    // Registered by name, as nothing in this class calls it.
    type.Method("ClickWatchAds", &DragonAdsMng::ClickWatchAds);
}

void DragonAdsMng::OnDependenciesReady() {
    // With a requirement of 3, a count of 1 reads "Watch (1/3)" and a count of 3 reads "Claimed".
    AdsWatched().Subscribe(this, [this](int watched) {
        _textAds->SetText(watched >= _requireViewAds ? "Claimed"
                                                     : fmt::format("Watch ({}/{})", watched, _requireViewAds));
    });
    LoadData();
}

// When the panel is enabled before its dependencies are there, OnDependenciesReady does the
// loading instead.
void DragonAdsMng::ZOROnEnable() {
    if (DependenciesReadied())
        LoadData();
}

void DragonAdsMng::ZOROnDisable() {
    _loading.Cancel();
    if (_charShow)
        _charShow->OnReceiveData(Character3DShow::kOff);
}

// An `_itemId` of "abc" requires a GameObject asset called "abc_p".
void DragonAdsMng::Validate(ContentCheck& check) const {
    check.RequireAsset<GameObject>(_itemId + "_p");
}

const Cell<int>& DragonAdsMng::AdsWatched() const {
    return _userData->MasterData()._dragonAdsData._numOfViewAds;
}

Task<> DragonAdsMng::LoadData() {
    // ZOROnDisable cancels through the same source, which reaches this run at the delay below.
    const CancellationToken loading = _loading.Restart();
    co_await _charShow->OnReceiveData(Character3DShow::kDragon, _itemId);
    co_await Delay(kPreviewSettleMs, loading);
    // A new cell, so the preview's star count is separate from the cell that holds the player's
    // own.
    _charShow->SetDragonStar(Cell<int>(kShownStars));

    const Ref<IInventoryUIData> dragon = co_await _invenHelper->GetInventoryData(_itemId, _itemType);
    _dragonDetail->BindData(dragon);
    if (const auto page = _dragonDetail.As<DragonDetailUI>())
        page->ForceShowDragon();
    _dragonDetail->SetActive(true);
}

void DragonAdsMng::ClickWatchAds() {
    if (AdsWatched().Value() < _requireViewAds)
        DoShowAds();
}

Task<> DragonAdsMng::DoShowAds() {
    if (co_await _adsService->PlayRewardAdsAsync(RewardAdsPlace::Reward_Dragon_Ads) != PlayedAdsState::Completed)
        co_return;
    AdsWatched().Add(1);
    // Equality makes the claim happen on one step only, such as 2 to 3. With "at least", any
    // advertisement counted after that would grant the dragon again.
    if (AdsWatched().Value() == _requireViewAds)
        ClaimItem();
}

Task<> DragonAdsMng::ClaimItem() {
    return _invenHelper->AddItemCard(_itemId, 1, _itemType);
}

} // namespace fh
