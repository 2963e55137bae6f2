#pragma once

#include "engine/Engine.h"

namespace fh {

/// Shakes the camera a while after each time its object is shown, once a frame for a number of frames.
class CameraShakeTriger : public Component {
public:
    static void Describe(Type<CameraShakeTriger>& type);

    void OnEnable() override;
    void Update() override;

private:
    float _shakeForce = 0.5f;
    float _delayTime = 0;
    int _NumOfTrigger = 1;
    float _timer = 0;
    int _activeCount = 0;
};

} // namespace fh
