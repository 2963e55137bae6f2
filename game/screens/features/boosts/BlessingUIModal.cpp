/*
 * Opens the boost popup and runs its items, each of which handles one blessing type. An item
 * writes its bonus into a translated text, follows the boost's state through subscriptions, and
 * starts the boost on a tap. BlessingMng holds the state and the activation count; the item only
 * shows them and decides whether an advertisement comes first.
 */
#include "game/screens/features/boosts/BlessingUIModal.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/core/StringFormatter.h"
#include "framework/screens/UIModalManager.h"
#include "game/services/ads/AdsService.h"

namespace fh {
namespace {

const RegisterType<BlessingUIModal, UIModal> kBlessingUIModal("BlessingUIModal");
const RegisterType<view::BlessingItem, ZORBehaviour> kBlessingItem("BlessingItem");

} // namespace

void BlessingUIModal::OpenMenu() {
    UIModalManager::OpenPopup<BlessingUIModal>();
}

namespace view {

void BlessingItem::Describe(Type<BlessingItem>& type) {
    type.Field("_type", &BlessingItem::_type);
    type.Inject("_adsService", &BlessingItem::_adsService);
    type.Inject("_blessingMng", &BlessingItem::_blessingMng);
    type.Field("_bonusValue", &BlessingItem::_bonusValue);
    type.Field("_timer", &BlessingItem::_timer);
    type.Field("_activeBtn", &BlessingItem::_activeBtn);
    type.Field("_actived", &BlessingItem::_actived);
}

void BlessingItem::OnDependenciesReady() {
    if (const BlessingConfig* config = _blessingMng->GetConfig(_type))
        BindData(*config);

    const auto& boost = _blessingMng->GetUserDataByType(_type);
    // The button and the active mark exclude each other, so a running boost cannot be started
    // again from here.
    boost.IsActive.Subscribe(this, [this](bool active) {
        _activeBtn->SetActive(!active);
        _actived->SetActive(active);
    });
    // 125 seconds read as "2m5sec"; the seconds are not padded.
    boost.RemainSecond.Subscribe(
        this, [this](int seconds) { _timer->SetText(fmt::format("{}m{}sec", seconds / 60, seconds % 60)); });
}

void BlessingItem::ZORStart() {
    _activeBtn->onClick.Add(this, [this] { Active(); });
}

// Guards what BindData and ShowAdBadge take for granted: a label text that can be translated and a
// child at index 1.
void BlessingItem::Validate(ContentCheck& check) const {
    check.RequireTranslation(_bonusValue->GetText());
    check.Require(_activeBtn->GetTransform().ChildCount() > 1, "the button's second child is its advertisement badge");
}

void BlessingItem::BindData(const BlessingConfig& config) {
    // The label's text is the key only until the next line overwrites it, so this can run just
    // once per label.
    const std::string text = Localization::Translate(_bonusValue->GetText());
    _bonusValue->SetText(StringFormatter(text).Add("@value", config._baseBonus).ToString());
    ShowAdBadge();
}

Task<> BlessingItem::Active() {
    // The count is tested first, so a first activation never asks for an advertisement. One that
    // is not completed ends here without a boost.
    if (NeedsAd() &&
        co_await _adsService->PlayRewardAdsAsync(RewardAdsPlace::Reward_Booster) != PlayedAdsState::Completed)
        co_return;
    _blessingMng->ActiveBoost(_type);
    // Runs after the activation, so that the badge follows the new count.
    ShowAdBadge();
}

void BlessingItem::ShowAdBadge() const {
    _activeBtn->GetTransform().GetChild(1).SetActive(NeedsAd());
}

} // namespace view
} // namespace fh
