#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

/// Flies a shot in a straight line or an arc. It goes on while the battle is paused.
class BallisticMotion : public ZORBehaviour {
public:
    static void Describe(Type<BallisticMotion>& type);

    /// Places it at rest, facing the target.
    void Initialize(Vec3 pos, float downwardPull, Vec3 targetPos);
    /// Adds a velocity in the next step.
    void AddImpulse(Vec3 v) { impulse += v; }
    void ResetMotion();
    void ReturnPoolItem();

    void FixedUpdate() override;

    /// Told once where it went into the ground.
    std::function<void(Vec3)> callbackExplode;

private:
    void PitchAlong(Vec3 step);

    float lifeTime = 5;
    bool IsFixedY = false;
    /// Does not pitch along its path.
    bool isFixRotateZ = false;

    Vec3 lastPos{0};
    Vec3 impulse{0};
    float gravity = 0;
    float lifeCounter = 0;
    float rotateY = 0;
};

} // namespace fh
