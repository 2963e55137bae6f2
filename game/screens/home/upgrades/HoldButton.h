#pragma once

#include "framework/core/ZORBehaviour.h"
#include "game/features/tutorial/TutorialWidgets.h"

namespace fh {

class Button;

/// Fires when its button is pressed, and then ever faster for as long as it is held.
/// It ignores whether the button is interactable: `_active` alone decides.
class HoldButton : public ZORBehaviour, public HoldControl {
public:
    static void Describe(Type<HoldButton>& type);

    Signal<>& OnHold() override { return _onHold; }
    Ref<fh::Button> Button() const { return button; }
    /// Sets `_active`, and greys the button to match.
    void SetHoldActive(bool active);
    void ForceStopHold();

    bool _active = true;

private:
    void OnLoaded() override;
    void ZORAwake() override;
    void ZOROnDisable() override;
    void ZOROnDestroy() override;

    void BeginHold();
    void StartRepeating();
    void Repeat();

    /// The one on the same object unless given.
    Ref<fh::Button> button;
    /// Seconds to the first repeat, and the factor on that period at each speed-up.
    float holdTime = 0.4f;
    float ratioTime = 0.9f;
    bool isHoldingButton = false;
    Signal<> _onHold;
    float timeCount = 0;
    int _firesAtThisPace = 0;
    ScopedSubscription _repeatTimer;
};

} // namespace fh
