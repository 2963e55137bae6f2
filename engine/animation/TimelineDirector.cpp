/*
 * Advances a share of the clip's length each frame, poses the rig with it, then raises the events
 * passed. With an empty clip, playing ends at the first update, still with the signal.
 */
#include "engine/animation/TimelineDirector.h"

#include "engine/core/Time.h"

namespace fh {

namespace {

const RegisterType<TimelineDirector, Component> kTimelineDirector("TimelineDirector");

} // namespace

void TimelineDirector::Describe(Type<TimelineDirector>& type) {
    type.Field("clip", &TimelineDirector::_clip);
    type.Field("playOnEnable", &TimelineDirector::_playOnEnable);
    type.Method("Play", &TimelineDirector::Play);
    type.Method("Stop", &TimelineDirector::Stop);
}

void TimelineDirector::Play() {
    if (_playing)
        return;
    _playing = true;
    _progress = 0;
    _rig.Begin(GetTransform(), _clip);
}

void TimelineDirector::Stop() {
    // The flag falls before the signal, so a listener may call `Play` again.
    if (std::exchange(_playing, false))
        stopped.Invoke();
}

void TimelineDirector::Evaluate() {
    _rig.Pose(std::min(_progress, 1.0f));
}

void TimelineDirector::OnEnable() {
    if (!_playOnEnable)
        return;
    Play();
    Evaluate();
}

void TimelineDirector::OnDisable() {
    _rig.Rest();
    Stop();
}

void TimelineDirector::Update() {
    if (!_playing)
        return;
    if (!_clip)
        return Stop();
    const float from = _progress;
    const float to = from + Time::Delta() / _clip->length;
    // A loop wraps the stored share, while events get the unwrapped range: 0.95 to 1.05 leaves
    // 0.05.
    _progress = _clip->loop ? glm::fract(to) : to;
    Evaluate();
    Rig::RaiseEvents(&GetObject(), *_clip, from, to);
    // Strictly above 1, because an event at exactly 1 is raised only once `to` has passed it.
    if (_progress > 1)
        Stop();
}

} // namespace fh
