/*
 * Gives buttons visible press feedback in two independent ways, by animator triggers and by scale
 * tweens. Both components look their button up when enabled, and both keep a flag that a press
 * clears and a finished release sets again, so a second press in between does not restart the
 * effect.
 */
#include "framework/screens/components/ButtonFeedback.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"

namespace fh {
namespace {

const RegisterType<UIButtonAnimation, Component> kUIButtonAnimation("UIButtonAnimation");
const RegisterType<UIButtonScale, Component> kUIButtonScale("UIButtonScale");

} // namespace

void UIButtonAnimation::Describe(Type<UIButtonAnimation>& type) {
    type.Method("PlayIdle", &UIButtonAnimation::PlayIdle);
    // Templates wire the method by this name, which differs from the C++ one; changing the string
    // breaks that wiring.
    type.Method("OnPointerExit", &UIButtonAnimation::OnPointerLeft);
}

void UIButtonAnimation::OnEnable() {
    // An object disabled in mid-press may not see its release, so the flag starts afresh here.
    isFinishDownState = true;
    button = GetComponent<Button>();
    animator = GetComponent<Animator>();
    PlayIdle();
}

void UIButtonAnimation::PlayIdle() {
    After(this, WAITING_BEFORE_PLAY_IDLE, [this] {
        if (animator)
            animator->SetTrigger("Idle");
    });
}

void UIButtonAnimation::OnPointerDown(const PointerEvent&) {
    // `CanAnimate` comes first so that a press on a button that cannot be used leaves the flag
    // alone.
    if (CanAnimate() && std::exchange(isFinishDownState, false))
        animator->SetTrigger("Down");
}

void UIButtonAnimation::OnPointerUp(const PointerEvent&) {
    if (!CanAnimate())
        return;
    animator->SetTrigger("Up");
    isFinishDownState = true;
}

void UIButtonAnimation::OnPointerLeft() {
    if (CanAnimate())
        PlayIdle();
}

bool UIButtonAnimation::CanAnimate() const {
    return animator && button && button->IsInteractable();
}

void UIButtonScale::Describe(Type<UIButtonScale>& type) {
    type.Field("ease", &UIButtonScale::ease);
    type.Field("scaleValue", &UIButtonScale::scaleValue);
    type.Field("time", &UIButtonScale::time);
    type.Method("OnPointerExit", &UIButtonScale::OnPointerLeft);
}

void UIButtonScale::Start() {
    curScaleValue = GetTransform().GetLocalScale();
}

void UIButtonScale::OnEnable() {
    isTweenDone = true;
    button = GetComponent<Button>();
    if (button)
        button->SetTransition(Transition::None);
}

void UIButtonScale::OnPointerDown(const PointerEvent&) {
    // `scaleValue` is the target local scale itself, not a factor applied to the resting one.
    if (button && button->IsInteractable() && std::exchange(isTweenDone, false))
        Tweens::Scale(this, &GetTransform(), scaleValue, time).SetEase(ease);
}

void UIButtonScale::OnPointerUp(const PointerEvent&) {
    // A button that stops being interactable while held down must still grow back, hence the
    // second condition.
    if (button && (button->IsInteractable() || !isTweenDone))
        ScaleBack(Ease::OutBack);
}

void UIButtonScale::OnPointerLeft() {
    ScaleBack(Ease::OutQuad);
}

void UIButtonScale::ScaleBack(Ease curve) {
    // The flag is set on completion, not on release. With a `time` of 0.2, a release at 1.0 ends
    // at 1.2, and a press at 1.1 starts no shrinking.
    Tweens::Scale(this, &GetTransform(), curScaleValue, time).SetEase(curve).OnComplete([this] { isTweenDone = true; });
}

} // namespace fh
