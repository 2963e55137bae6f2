#pragma once

#include "framework/core/Singleton.h"

namespace fh {

class CameraShake;

/// Shakes the camera for explosions.
class MMFeedBackManager : public Singleton<MMFeedBackManager> {
public:
    static void Describe(Type<MMFeedBackManager>& type);

    void ShakeCamera(float force);

private:
    Ref<CameraShake> _camImpulse;
};

} // namespace fh
