/*
 * Counts down from the duration that OnEnable restores and hides the object when it runs out; a
 * duration of 0 hides it on the first update.
 */
#include "game/screens/widgets/AutoDisable.h"

namespace fh {

namespace {
const RegisterType<AutoDisable, Component> kAutoDisable("AutoDisable");
}

void AutoDisable::Describe(Type<AutoDisable>& type) {
    type.Field("_duration", &AutoDisable::_duration);
}

void AutoDisable::Update() {
    _timer -= Time::Delta();
    if (_timer <= 0)
        SetActive(false);
}

} // namespace fh
