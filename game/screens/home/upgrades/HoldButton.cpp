/*
 * Turns a press into a run of firings: one at once, then repeats on a timer whose period shrinks
 * as the hold goes on. BeginHold starts it, Repeat speeds it up, and ForceStopHold ends it on
 * pointer up or exit, on disable and when the event system is switched.
 */
#include "game/screens/home/upgrades/HoldButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace fh {
namespace {

constexpr int kFiresPerSpeedUp = 3;
/// A period shorter than this, in seconds, shrinks no further.
constexpr float kShortestPeriod = 0.05f;

const RegisterType<HoldButton, ZORBehaviour> kHoldButton("HoldButton");

} // namespace

void HoldButton::Describe(Type<HoldButton>& type) {
    type.Field("button", &HoldButton::button);
    type.Field("holdTime", &HoldButton::holdTime);
    type.Field("ratioTime", &HoldButton::ratioTime);
}

void HoldButton::OnLoaded() {
    if (!button)
        button = GetComponent<fh::Button>();
}

void HoldButton::ZORAwake() {
    button->onPointerDown.Add(this, [this] { BeginHold(); });
    button->onPointerUp.Add(this, [this] { ForceStopHold(); });
    button->onPointerExit.Add(this, [this] { ForceStopHold(); });
    EventSystem::Enabled().SubscribeToChanges(this, [this](bool) { ForceStopHold(); });
}

void HoldButton::ZOROnDisable() {
    ForceStopHold();
}

void HoldButton::ZOROnDestroy() {
    _onHold.Clear();
}

void HoldButton::SetHoldActive(bool active) {
    button->SetInteractable(active);
    _active = active;
}

void HoldButton::ForceStopHold() {
    isHoldingButton = false;
    _repeatTimer.Dispose();
}

void HoldButton::BeginHold() {
    if (!_active)
        return;
    isHoldingButton = true;
    timeCount = holdTime;
    // The first repeat already speeds up.
    _firesAtThisPace = kFiresPerSpeedUp;
    // The timer starts before the listeners run, so that one of them can end the hold; the other
    // way round it would start again after ForceStopHold.
    StartRepeating();
    _onHold.Invoke();
}

void HoldButton::StartRepeating() {
    _repeatTimer = Every(this, timeCount, [this] { Repeat(); });
}

void HoldButton::Repeat() {
    // The timer keeps running, so the firing goes on if the button turns active again during the
    // same hold.
    if (!_active)
        return;
    _onHold.Invoke();
    // A listener may have ended the hold.
    if (!isHoldingButton || ++_firesAtThisPace < kFiresPerSpeedUp || timeCount < kShortestPeriod)
        return;
    // With holdTime and ratioTime both 0.5, the first repeat comes after 0.5 seconds, the next
    // three 0.25 apart, then three at 0.125 and three at 0.0625. The period then falls to 0.03125,
    // below kShortestPeriod, and stays there.
    timeCount *= ratioTime;
    _firesAtThisPace = 0;
    StartRepeating();
}

} // namespace fh
