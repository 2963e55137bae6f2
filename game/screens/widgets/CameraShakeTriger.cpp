/*
 * Counts time from each OnEnable and, once the delay has passed, shakes the camera on successive
 * updates until the set number is reached.
 */
#include "game/screens/widgets/CameraShakeTriger.h"

#include "game/battle/projectiles/MMFeedBackManager.h"

namespace fh {

namespace {
const RegisterType<CameraShakeTriger, Component> kCameraShakeTriger("CameraShakeTriger");
}

void CameraShakeTriger::Describe(Type<CameraShakeTriger>& type) {
    type.Field("_shakeForce", &CameraShakeTriger::_shakeForce);
    type.Field("_delayTime", &CameraShakeTriger::_delayTime);
    type.Field("_NumOfTrigger", &CameraShakeTriger::_NumOfTrigger);
}

void CameraShakeTriger::OnEnable() {
    _timer = 0;
    _activeCount = 0;
}

void CameraShakeTriger::Update() {
    _timer += Time::Delta();
    // The timer runs on past the delay, so a delay of 0.5 with 3 triggers gives shakes on three
    // updates in a row.
    if (_timer < _delayTime || _activeCount >= _NumOfTrigger)
        return;
    ++_activeCount;
    MMFeedBackManager::Instance()->ShakeCamera(_shakeForce);
}

} // namespace fh
