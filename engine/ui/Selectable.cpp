/*
 * Gives controls a shared press response and one rule for availability. A press sets a goal scale
 * and a real-time timer steps the rectangle towards it, while release or exit sets the goal back
 * to 1. The dip now in force and the shift that came with it are remembered, so each step can take
 * them off before laying on the next.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Reset.h"
#include "engine/core/Wait.h"
#include "engine/ui/Canvas.h"

namespace fh {

namespace {

constexpr float kPressedScale = 0.93f;
/// Scale per second: a dip takes about four frames.
constexpr float kDipSpeed = 1.1f;

const RegisterType<Selectable, Component> kSelectable("Selectable");
const OnReset kReset([] { Selectable::AnyClicked().Clear(); });

} // namespace

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::_interactable);
    type.Field("silent", &Selectable::_silent);
    type.Field("transition", &Selectable::_transition);
    type.Field("whenUnavailable", &Selectable::_whenUnavailable);
    type.Method("SetInteractable", &Selectable::SetInteractable);
}

Signal<Ref<Selectable>>& Selectable::AnyClicked() {
    static Signal<Ref<Selectable>> clicked;
    return clicked;
}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    ShowAvailability();
}

bool Selectable::CanInteract() const {
    if (!_interactable || !IsActiveAndEnabled())
        return false;
    // The walk starts at the control's own object, so a group on it counts too. Disabled groups
    // are passed over, and a single enabled one that is not interactable is enough to refuse.
    for (Ref<Transform> above = &GetTransform(); above; above = above->GetParent()) {
        const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable())
            return false;
    }
    return true;
}

void Selectable::OnLoaded() {
    ShowAvailability();
}

void Selectable::SettleDip() {
    _dipTimer.Dispose();
    _dipGoal = 1;
    ApplyDip(1);
}

void Selectable::OnDisable() {
    SettleDip();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (_transition == Transition::Dip && CanInteract())
        DipTo(kPressedScale);
    onPointerDown.Invoke();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    DipTo(1);
    onPointerUp.Invoke();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    DipTo(1);
    onPointerExit.Invoke();
}

void Selectable::ShowAvailability() {
    if (_whenUnavailable)
        _whenUnavailable->SetActive(!_interactable);
}

// A live timer reads the new goal at its next step, so no second one is started. A release midway
// through a press turns back from the scale reached.
void Selectable::DipTo(float scale) {
    _dipGoal = scale;
    if (_dip != _dipGoal && !_dipTimer.IsLive())
        AdvanceDip();
}

// At 60 frames a second a step is about 0.018, so a press runs 1, 0.982, 0.963, 0.945, 0.93. The
// last step lands exactly on the goal, which is what lets the comparison below end the chain.
void Selectable::AdvanceDip() {
    const float step = kDipSpeed * Time::Delta(Clock::Real);
    ApplyDip(std::abs(_dipGoal - _dip) <= step ? _dipGoal : _dip + std::copysign(step, _dipGoal - _dip));
    _dipTimer.Dispose();
    if (_dip != _dipGoal)
        _dipTimer = After(this, 0, std::bind_front(&Selectable::AdvanceDip, this), Clock::Real);
}

void Selectable::ApplyDip(float scale) {
    if (scale == _dip)
        return;
    // The dip is laid over the present placement, which an animation may be changing, and keeps the centre still
    // wherever the pivot is.
    RectTransform& rect = GetRectTransform();
    const Vec3 restScale = rect.GetLocalScale() / _dip;
    // With the centre 50 from the pivot, rest scale 1 and a dip to 0.93, the centre would fall to
    // 46.5; the shift of 3.5 puts it back.
    const Vec2 shift = rect.GetRect().Center() * Vec2(restScale) * (1 - scale);
    rect.SetLocalScale(restScale * scale);
    rect.SetAnchoredPosition(rect.GetAnchoredPosition() - _dipShift + shift);
    _dip = scale;
    _dipShift = shift;
}

} // namespace fh
