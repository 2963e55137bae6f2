/*
 * Moves a camera after a target and shakes the main camera. `FollowCamera` eases two points of its
 * own, one for the followed target and one for the watched, and places and aims the camera by
 * them. `CameraShake` runs a countdown that an impulse starts, and hands its offset to the camera
 * as a jolt instead of moving the transform that the follower sets.
 */
#include "engine/world/FollowCamera.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Camera.h"

#include <numbers>

namespace fh {
namespace {

const RegisterType<FollowCamera, Component> kFollowCamera("FollowCamera");
const RegisterType<CameraShake, Component> kCameraShake("CameraShake");

} // namespace

void FollowCamera::Describe(Type<FollowCamera>& type) {
    type.Field("_camera", &FollowCamera::_camera);
    type.Field("_follow", &FollowCamera::_follow);
    type.Field("_lookAt", &FollowCamera::_lookAt);
    type.Field("_offset", &FollowCamera::_offset);
    type.Field("_aimOffset", &FollowCamera::_aimOffset);
    type.Field("_lookAtWeight", &FollowCamera::_lookAtWeight);
    type.Field("_damping", &FollowCamera::_damping);
    type.Field("_cutDistance", &FollowCamera::_cutDistance);
}

float FollowCamera::GetFarClip() const {
    return _camera->GetFarClip();
}

void FollowCamera::SetFarClip(float distance) {
    _camera->SetFarClip(distance);
}

void FollowCamera::OnLoaded() {
    if (!_camera)
        _camera = GetComponent<Camera>();
}

void FollowCamera::LateUpdate() {
    if (!_follow || !_camera)
        return;
    const Vec3 followed = Approach(_followed, _follow->GetPosition());
    // Without a target to look at, the followed one is watched as well.
    const Vec3 watched = Approach(_watched, (_lookAt ? _lookAt : _follow)->GetPosition());
    Transform& transform = _camera->GetTransform();
    transform.SetPosition(followed + _offset);
    transform.LookAt(glm::mix(followed, watched, _lookAtWeight) + _aimOffset);
}

Vec3 FollowCamera::Approach(std::optional<Vec3>& point, Vec3 goal) const {
    // After three time constants, a twentieth of the way is left.
    constexpr float kTimeConstants = 3;
    // The first call has no point to start from, and a damping of 0 must not reach the division
    // below. Otherwise the easing does not depend on the frame rate: with a damping of 0.5, one
    // step of 0.5 s or two of 0.25 s both leave 5% of the way.
    if (!point || _damping <= 0 || glm::distance(*point, goal) > _cutDistance)
        point = goal;
    else
        point = glm::mix(goal, *point, std::exp(-kTimeConstants * Time::Delta() / _damping));
    return *point;
}

void CameraShake::Describe(Type<CameraShake>& type) {
    type.Field("_duration", &CameraShake::_duration);
    type.Field("_frequency", &CameraShake::_frequency);
    type.Method("GenerateImpulse", &CameraShake::GenerateImpulse);
}

void CameraShake::GenerateImpulse(float force) {
    // Compares with what is left of the running shake: at half time an impulse of 1 counts as 0.5,
    // so one of 0.6 takes over.
    if (force < Strength())
        return;
    _force = force;
    _remaining = _duration;
}

void CameraShake::LateUpdate() {
    // An uneven ratio between the two axes keeps the shake from running along a line.
    constexpr float kSideways = 0.73f;
    if (_remaining <= 0)
        return;
    // The last step takes this to 0 or below, where the strength is 0, so the final jolt puts the
    // camera back.
    _remaining -= Time::Delta();
    const float angle = 2 * std::numbers::pi_v<float> * _frequency * (_duration - _remaining);
    Jolt(Vec3(std::sin(angle * kSideways) * kSideways, std::cos(angle), 0) * Strength());
}

void CameraShake::OnDisable() {
    _remaining = 0;
    // No further `LateUpdate` would clear the offset.
    Jolt(Vec3(0));
}

float CameraShake::Strength() const {
    return _force * Clamp01(_remaining / _duration);
}

void CameraShake::Jolt(Vec3 offset) {
    if (const Ref<Camera> camera = Camera::Main())
        camera->SetJolt(offset);
}

} // namespace fh
