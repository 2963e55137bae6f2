#include "game/battle/presentation/CharacterHPBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace fh {
namespace {

const RegisterType<CharacterHPBar, Component> kCharacterHPBar("CharacterHPBar");

} // namespace

void CharacterHPBar::Describe(Type<CharacterHPBar>& type) {
    type.Field("_fill", &CharacterHPBar::_fill);
    type.Field("_fillAnim", &CharacterHPBar::_fillAnim);
    type.Field("animDuration", &CharacterHPBar::animDuration);
    type.Field("hpText", &CharacterHPBar::hpText);
}

void CharacterHPBar::SetValue(float value) {
    if (hpText)
        hpText->SetText(fmt::format("{:.7G}", value));
    const float share = Clamp01(value / maxValue);
    _fill->SetFillAmount(share);

    tAnim.Complete();
    const auto trail = [this](float amount) { _fillAnim->SetFillAmount(amount); };
    tAnim = Tweens::Float(this, _fillAnim->GetFillAmount(), share, animDuration, trail).SetEase(Ease::InBack);
}

void CharacterHPBar::ShowHpText() {
    if (hpText)
        hpText->SetActive(true);
}

} // namespace fh
