#pragma once

#include "engine/Engine.h"
#include "engine/animation/Tween.h"

namespace fh {

class Image;
class Label;

/// The bar over a combatant's head: one fill jumps to the new value and another trails after it.
class CharacterHPBar : public Component {
public:
    static void Describe(Type<CharacterHPBar>& type);

    void SetValue(float value);
    void SetMaxValue(float max) { maxValue = max; }
    void ShowHpText();

private:
    Ref<Image> _fill;
    Ref<Image> _fillAnim;
    float animDuration = 0.15f;
    Ref<Label> hpText;
    float maxValue = 1;
    Tween tAnim;
};

} // namespace fh
