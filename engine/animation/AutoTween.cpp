/*
 * Turns running time into a weight, 0 at rest and 1 at the full pose, and puts that share of the
 * pose on the object's transform and opacity. Play records the rest values, Update advances the
 * time, and both hand Weight's result to Apply. Apply remembers the last weight, so weight 0
 * brings the object back to rest.
 */
#include "engine/animation/AutoTween.h"

#include "engine/animation/Opacity.h"
#include "engine/core/Time.h"

namespace fh {

namespace {

const RegisterType<AutoTween, Component> kAutoTween("AutoTween");

} // namespace

void AutoTween::Describe(Type<AutoTween>& type) {
    type.Field("mode", &AutoTween::_mode);
    type.Field("ease", &AutoTween::_ease);
    type.Field("seconds", &AutoTween::_seconds);
    type.Field("delay", &AutoTween::_delay);
    type.Field("scale", &AutoTween::_scale);
    type.Field("move", &AutoTween::_move);
    type.Field("rotate", &AutoTween::_rotate);
    type.Field("alpha", &AutoTween::_alpha);
    type.Method("Play", &AutoTween::Play);
}

void AutoTween::Play() {
    // Takes off what an earlier run left applied; otherwise the half-tweened values would be
    // recorded as rest.
    Apply(0);
    _restScale = GetTransform().GetLocalScale();
    _restRotation = GetTransform().GetLocalRotation();
    if (_alpha != 1)
        _restAlpha = GetOpacity(GetObject());
    // Below 0 the weight stays at its start, so a delayed Enter already shows the pose while it
    // waits.
    _time = -_delay;
    Apply(Weight());
}

// Two passes are the shortest span that suits both repeating modes: with 0.3 seconds, 0.65 becomes
// 0.05.
void AutoTween::Update() {
    _time += Time::Delta(Clock::Real);
    // Wrapping keeps a float exact enough through hours of play.
    if (_time >= 2 * _seconds && _seconds > 0)
        _time = _mode == Mode::Loop || _mode == Mode::Yoyo ? std::fmod(_time, 2 * _seconds) : 2 * _seconds;
    Apply(Weight());
}

float AutoTween::Weight() const {
    const float passes = _seconds > 0 ? std::max(_time, 0.0f) / _seconds : 1;
    switch (_mode) {
    case Mode::Enter:
        return 1 - Eased(_ease, passes);
    case Mode::Leave:
        return Eased(_ease, passes);
    case Mode::Loop:
        return Eased(_ease, glm::fract(passes));
    // Passes of 0.5, 1 and 1.5 give 0.5, 1 and 0.5.
    case Mode::Yoyo:
        return Eased(_ease, 1 - std::abs(passes - 1));
    }
    return 0;
}

void AutoTween::Apply(float weight) {
    if (weight == _weight)
        return;
    Transform& transform = GetTransform();
    // By the difference, so that layout and code may place the object meanwhile.
    if (_move != Vec3(0))
        transform.SetLocalPosition(transform.GetLocalPosition() + _move * (weight - _weight));
    if (_scale != 1)
        transform.SetLocalScale(_restScale * glm::mix(1.0f, _scale, weight));
    if (_rotate != Vec3(0))
        transform.SetLocalRotation(_restRotation * FromEuler(_rotate * weight));
    // Some curves overshoot 0 to 1, hence the clamp.
    if (_alpha != 1)
        SetOpacity(GetObject(), Clamp01(_restAlpha * glm::mix(1.0f, _alpha, weight)));
    _weight = weight;
}

} // namespace fh
