/*
 * Plays the timeline on an object and turns its end into a task that a caller can await.
 * `DoPlayAsync` starts playback through `DOPlay`, then waits for the director's `stopped` event,
 * which completes the task and, if so configured, switches input back on.
 */
#include "framework/screens/components/UIBaseTimelineController.h"

#include "engine/animation/TimelineDirector.h"
#include "engine/ui/EventSystem.h"

namespace fh {
namespace {

const RegisterType<UIBaseTimelineController, Component> kController("UIBaseTimelineController");
const RegisterType<BaseTimelineAnimation, Component> kAnimation("BaseTimelineAnimation");
const RegisterType<IntroBaseTimelineAnimation, BaseTimelineAnimation> kIntro("IntroBaseTimelineAnimation");
const RegisterType<OutroBaseTimelineAnimation, BaseTimelineAnimation> kOutro("OutroBaseTimelineAnimation");

} // namespace

void UIBaseTimelineController::Describe(Type<UIBaseTimelineController>& type) {
    type.Field("_lockInput", &UIBaseTimelineController::_lockInput);
    type.Field("autoStart", &UIBaseTimelineController::autoStart);
    type.Method("DOPlay", &UIBaseTimelineController::DOPlay);
}

void UIBaseTimelineController::Awake() {
    // Playback needs the director found here, so it must sit on the same object.
    _tweenAnimation = GetComponent<TimelineDirector>();
    if (!_tweenAnimation)
        Log::Error("No UI tween animation is available");
}

void UIBaseTimelineController::DOPlay() {
    if (_tweenAnimation->IsPlaying())
        _tweenAnimation->Stop();
    _tweenAnimation->Play();
    _tweenAnimation->Evaluate();
}

Task<bool> UIBaseTimelineController::DoPlayAsync() {
    DOPlay();
    const TaskSource<bool> source;
    // Subscribes after `DOPlay`, so a stop caused by restarting a running timeline cannot complete
    // the new task.
    const Subscription stop = _tweenAnimation->stopped.Add(this, [this, source] { HandleTween(source); });
    // Makes the subscription serve one playback only. The captured handle is const inside the
    // lambda, so it is disposed of through a copy.
    source.GetTask().OnDone(this, [stop] { Subscription(stop).Dispose(); });
    return source.GetTask();
}

void UIBaseTimelineController::OnTweenCompleted(Ref<TimelineDirector>) const {
    // This class only ever switches input on, never off. A timeline started by `DOPlay` alone does
    // not get here, as only `DoPlayAsync` listens for the stop.
    if (_lockInput)
        EventSystem::SetEnabled(true);
}

void UIBaseTimelineController::HandleTween(const TaskSource<bool>& source) const {
    source.SetResult(true);
    OnTweenCompleted(_tweenAnimation);
}

Ref<UIBaseTimelineController> BaseTimelineAnimation::Timeline() {
    // Looked up on first use, and again on later calls for as long as none is found.
    if (!_timeline)
        _timeline = GetComponent<UIBaseTimelineController>();
    return _timeline;
}

} // namespace fh
