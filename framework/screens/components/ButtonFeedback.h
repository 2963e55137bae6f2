#pragma once

#include "engine/Engine.h"
#include "engine/animation/Ease.h"
#include "engine/ui/PointerHandlers.h"

namespace fh {

class Animator;
class Button;

/// Shows its button's presses through the animator triggers "Down", "Up" and "Idle".
class UIButtonAnimation : public Component, public IPointerHandler {
public:
    static constexpr float WAITING_BEFORE_PLAY_IDLE = 5;

    static void Describe(Type<UIButtonAnimation>& type);

    void PlayIdle();
    /// Runs only where a template wires it.
    void OnPointerLeft();

    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    bool CanAnimate() const;

    Ref<Animator> animator;
    Ref<Button> button;
    bool isFinishDownState = true;
};

/// Shrinks its button while it is pressed, in place of the button's own dip.
class UIButtonScale : public Component, public IPointerHandler {
public:
    static void Describe(Type<UIButtonScale>& type);

    /// Runs only where a template wires it.
    void OnPointerLeft();

    void Start() override;
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void ScaleBack(Ease curve);

    Ease ease = Ease::InOutBounce;
    Vec3 scaleValue{0.85f};
    float time = 0.2f;
    Ref<Button> button;
    /// Clear from a press until the scale is back at rest.
    bool isTweenDone = true;
    Vec3 curScaleValue{1};
};

} // namespace fh
