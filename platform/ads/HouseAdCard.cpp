/*
 * Opens a timed card as a system dialog and hands its caller a task that ends when the card is
 * destroyed. Each frame adds real time and either closes the card or redraws the countdown.
 * Running out and closing early both end in `OnDestroy`, which compares the elapsed time with the
 * full length.
 */
#include "platform/ads/HouseAdCard.h"

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/device/SystemDialog.h"

namespace fh {

namespace {

const RegisterType<HouseAdCard, Component> kHouseAdCard("HouseAdCard");

} // namespace

void HouseAdCard::Describe(Type<HouseAdCard>& type) {
    type.Field("_seconds", &HouseAdCard::_seconds);
    type.Field("_countdown", &HouseAdCard::_countdown);
    type.Field("_ring", &HouseAdCard::_ring);
    type.Field("_rewardNote", &HouseAdCard::_rewardNote);
    type.Field("_pages", &HouseAdCard::_pages);
    type.Method("Close", &HouseAdCard::Close);
}

Task<bool> HouseAdCard::Play(bool rewarded) {
    const Ref<HouseAdCard> card = OpenSystemDialog<HouseAdCard>();
    card->_rewardNote->SetActive(rewarded);
    return card->_watched.GetTask();
}

void HouseAdCard::Awake() {
    // `at` throws if the card was set up without pages.
    _pages.at(AsIndex(Random::Cosmetic().Range(0, static_cast<int>(_pages.size()))))->SetActive(true);
    ShowCountdown();
}

void HouseAdCard::Update() {
    _elapsed += Time::Delta(Clock::Real);
    if (_elapsed >= _seconds)
        return Close();
    ShowCountdown();
}

void HouseAdCard::ShowCountdown() {
    // Rounding up keeps 0 off the display: of 5 seconds, 0.2 elapsed shows "5" with the ring at
    // 0.96, and 4.1 elapsed shows "1".
    _countdown->SetText(fmt::format("{:.0f}", std::ceil(_seconds - _elapsed)));
    _ring->SetFillAmount(1 - _elapsed / _seconds);
}

} // namespace fh
