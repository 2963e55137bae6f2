#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fh {

class Camera;

/// Carries a camera smoothly after a target. After a jump of the target it cuts instead of travelling.
class FollowCamera : public Component {
public:
    static void Describe(Type<FollowCamera>& type);

    Ref<Transform> GetFollow() const { return _follow; }
    void SetFollow(Ref<Transform> target) { _follow = target; }
    /// Where the camera takes the followed target to be, which lags behind it.
    std::optional<Vec3> GetFollowedPoint() const { return _followed; }
    Ref<Transform> GetLookAt() const { return _lookAt; }
    Vec3 GetOffset() const { return _offset; }
    void SetOffset(Vec3 offset) { _offset = offset; }
    void SetLookAt(Ref<Transform> target) { _lookAt = target; }
    float GetFarClip() const;
    void SetFarClip(float distance);

    void OnLoaded() override;
    void LateUpdate() override;

private:
    Vec3 Approach(std::optional<Vec3>& point, Vec3 goal) const;

    /// The one on the same object unless given.
    Ref<Camera> _camera;
    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    /// From the followed target to the camera, and from the watched target to the point aimed at.
    Vec3 _offset{14, 13, -4};
    Vec3 _aimOffset{0};
    /// How far the aim leaves the followed target for the watched one, from 0 to 1.
    float _lookAtWeight = 0;
    /// Seconds in which most of the way to the target is made up.
    float _damping = 0.5f;
    float _cutDistance = 12;
    std::optional<Vec3> _followed;
    std::optional<Vec3> _watched;
};

/// Shakes the main camera.
class CameraShake : public Component {
public:
    static void Describe(Type<CameraShake>& type);

    /// `force` is about the farthest the picture moves, in world units. A weaker impulse does not cut a stronger short.
    void GenerateImpulse(float force);

    void LateUpdate() override;
    void OnDisable() override;

private:
    float Strength() const;
    static void Jolt(Vec3 offset);

    float _duration = 0.3f;
    /// Swings a second.
    float _frequency = 14;
    float _force = 0;
    float _remaining = 0;
};

} // namespace fh
