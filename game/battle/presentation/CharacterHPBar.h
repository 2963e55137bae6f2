#pragma once

#include "engine/Engine.h"
#include "engine/animation/Tween.h"

namespace fh {

class Camera;
class Image;
class Label;

/// The bar over a combatant's head: one fill jumps to the new value and another trails after it.
class CharacterHPBar : public Component {
public:
    static void Describe(Type<CharacterHPBar>& type);

    void SetValue(float value);
    void SetMaxValue(float max) { maxValue = max; }
    void ShowHpText();

    /// Lifts each bar on show that would cover another one lower on the screen to just above it, so that a crowd's
    /// bars never pile into one; a bar with nothing below goes back to its place.
    static void SpreadAll(const Camera& camera);
    /// On the screen, in pixels from the bottom left.
    Rect ScreenRect(const Camera& camera) const;

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Lift(float pixels, const Camera& camera);

    Ref<Image> _fill;
    Ref<Image> _fillAnim;
    float animDuration = 0.15f;
    Ref<Label> hpText;
    float maxValue = 1;
    Tween tAnim;
    /// Where it stands when nothing is in its way.
    Vec3 _place{0};
};

/// Keeps the bars of the battlefield apart, every frame.
class HPBarSpreader : public Component {
public:
    void LateUpdate() override;
};

} // namespace fh
