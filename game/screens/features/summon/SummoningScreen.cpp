/*
 * Takes a summon from a tap to its result popup on behalf of the screens derived from it.
 * SummonArmyItems reports the tap, asks the derived Offers, and keeps the running task in
 * _summoning, which IsSummoning reads so that callers can turn away further taps. The close button
 * goes through the virtual Close, so an override runs for it too.
 */
#include "game/screens/features/summon/SummoningScreen.h"

#include "engine/ui/Button.h"
#include "framework/screens/UIModalManager.h"
#include "game/progression/InventoryHelper.h"
#include "game/progression/SummonData.h"
#include "game/screens/features/summon/SummonedPopupUIModal.h"
#include "game/services/ZORTrackingMng.h"

namespace fh {
namespace {

const RegisterType<SummoningScreen, UIModal> kSummoningScreen("SummoningScreen");

} // namespace

void SummoningScreen::Describe(Type<SummoningScreen>& type) {
    type.Field("closeButton", &SummoningScreen::closeButton);
    type.Inject("_summoner", &SummoningScreen::_summoner);
    type.Inject("_tracking", &SummoningScreen::_tracking);
    type.Inject("_invenHelper", &SummoningScreen::_invenHelper);
}

void SummoningScreen::ZORAwake() {
    UIModal::ZORAwake();
    if (closeButton)
        closeButton->onClick.Add(this, [this] { Close(); });
}

void SummoningScreen::SummonArmyItems(GameItemType type, int num) {
    _tracking->SendEvent("Summon", {{"Number", std::to_string(num)}, {"Type", NameOf(type)}});
    if (Offers(type))
        _summoning = SummonArmy(num, type);
}

Task<> SummoningScreen::SummonArmy(int number, GameItemType type) {
    // The inner co_await finishes first: the cards are granted and their records gathered before
    // the popup starts to open.
    co_await SummonedPopupUIModal::OpenMenu(co_await SummonedUIData::Summon(_summoner, _invenHelper, number, type));
}

Task<> SummoningScreen::Close() {
    return UIModalManager::Close(this);
}

} // namespace fh
