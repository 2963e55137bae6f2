#include "game/battle/session/ModeCurtain.h"

#include "engine/animation/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace fh {
namespace {

/// From clear to opaque, or back.
constexpr float kFadeSeconds = 0.3f;

const RegisterType<ModeCurtain, ZORBehaviour> kModeCurtain("ModeCurtain");

} // namespace

void ModeCurtain::Describe(Type<ModeCurtain>& type) {
    type.Field("_group", &ModeCurtain::_group);
    type.Field("_picture", &ModeCurtain::_picture);
    type.Field("_title", &ModeCurtain::_title);
    type.Field("_homePicture", &ModeCurtain::_homePicture);
}

Task<> ModeCurtain::Lower(std::string title, Ref<Sprite> picture) {
    ++_holders;
    _title->SetText(title);
    _picture->SetSprite(picture ? picture : _homePicture);
    if (!IsActiveSelf()) {
        _group->SetAlpha(0);
        SetActive(true);
    }
    co_await FadeTo(1);
}

Task<> ModeCurtain::Raise() {
    if (_holders == 0 || --_holders > 0)
        co_return;
    co_await FadeTo(0);
    if (_holders == 0)
        SetActive(false);
}

Task<> ModeCurtain::FadeTo(float alpha) {
    // A fade that is under way gives way to this one, which goes on from where that one stopped.
    Tweens::KillAllOf(_group);
    const float distance = std::abs(alpha - _group->GetAlpha());
    if (distance > 0)
        co_await Tweens::Fade(this, _group, alpha, kFadeSeconds * distance);
}

} // namespace fh
