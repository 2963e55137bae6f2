/*
 * Gives the summon screen its hint, its list of kinds and its way of closing. The four hand
 * objects serve two purposes: HandOf maps a kind to its hand, PopulateDataAsync switches that hand
 * on, and Offers accepts a kind only if its hand is set. Closing asks for an interstitial before
 * the base class closes the screen.
 */
#include "game/screens/features/summon/SummonUIModal.h"

#include "engine/ui/Toggle.h"
#include "framework/screens/UIModalManager.h"
#include "game/services/ads/AdsService.h"

namespace fh {
namespace {

constexpr int kInterstitialMs = 250;
constexpr int kTabDelayMs = 200;

const RegisterType<SummonUIModal, SummoningScreen> kSummonUIModal("SummonUIModal");

} // namespace

void SummonUIModal::Describe(Type<SummonUIModal>& type) {
    type.Inject("_ads", &SummonUIModal::_ads);
    type.Field("_handItem", &SummonUIModal::_handItem);
    type.Field("_handDragon", &SummonUIModal::_handDragon);
    type.Field("_handSkill", &SummonUIModal::_handSkill);
    type.Field("_handRune", &SummonUIModal::_handRune);
}

Task<> SummonUIModal::OpenShop() {
    co_await UIModalManager::OpenMenu<SummonUIModal>();
}

Task<> SummonUIModal::PopulateDataAsync(ScreenData data) {
    // Missing data or data of another type gives a null hint, and HandOf gives null for a kind
    // without a hand. Either way the screen opens normally and no hand is switched on here.
    const auto hint = std::dynamic_pointer_cast<SummonUIData>(data);
    if (const Ref<GameObject> hand = hint ? HandOf(hint->_type) : nullptr)
        hand->SetActive(true);
    return {};
}

Task<> SummonUIModal::Close() {
    _ads->PlayInterstitialIfDue(kInterstitialMs);
    return SummoningScreen::Close();
}

Task<> SummonUIModal::ChooseTab(TabSummonHelper tab) {
    co_await Delay(kTabDelayMs);
    tab._button->SetIsOn(true);
}

Ref<GameObject> SummonUIModal::HandOf(GameItemType type) const {
    switch (type) {
    case GameItemType::HeroItem:
        return _handItem;
    case GameItemType::Dragon:
        return _handDragon;
    case GameItemType::Skill:
        return _handSkill;
    case GameItemType::Rune:
        return _handRune;
    default:
        return nullptr;
    }
}

} // namespace fh
