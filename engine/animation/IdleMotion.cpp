/*
 * Gives objects endless motion: one component adds a small turn each frame, the other places its
 * object on a sine wave about a recorded rest. Only the first builds on the object's current
 * state.
 */
#include "engine/animation/IdleMotion.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <numbers>

namespace fh {
namespace {

const RegisterType<Spin, Component> kSpin("Spin");
const RegisterType<Bob, Component> kBob("Bob");

} // namespace

void Spin::Describe(Type<Spin>& type) {
    type.Field("_speed", &Spin::_speed);
}

void Spin::Update() {
    Transform& transform = GetTransform();
    // Multiplying on the right turns about the object's own axes. Normalizing keeps rounding
    // errors from piling up over many frames.
    transform.SetLocalRotation(glm::normalize(transform.GetLocalRotation() * FromEuler(_speed * Time::Delta())));
}

void Bob::Describe(Type<Bob>& type) {
    type.Field("_move", &Bob::_move);
    type.Field("_turn", &Bob::_turn);
    type.Field("_swell", &Bob::_swell);
    type.Field("_period", &Bob::_period);
    type.Field("_phase", &Bob::_phase);
}

void Bob::Start() {
    // A random share keeps objects with the same settings from swinging in step.
    if (_phase < 0)
        _phase = Random::Cosmetic().Value();
    _restPosition = GetTransform().GetLocalPosition();
    _restRotation = GetTransform().GetLocalRotation();
    _restScale = GetTransform().GetLocalScale();
}

void Bob::Update() {
    // Worked out from the total time, so errors do not add up. With a period of 2 and phase 0, the
    // swing peaks at 0.5 seconds.
    const auto swing = static_cast<float>(std::sin(2 * std::numbers::pi * (Time::Now() / _period + _phase)));
    Transform& transform = GetTransform();
    // Parts without a swing are not written, which leaves them to other code.
    if (_move != Vec3(0))
        transform.SetLocalPosition(_restPosition + _move * swing);
    if (_turn != Vec3(0))
        transform.SetLocalRotation(_restRotation * FromEuler(_turn * swing));
    if (_swell != 0)
        transform.SetLocalScale(_restScale * (1 + _swell * swing));
}

} // namespace fh
