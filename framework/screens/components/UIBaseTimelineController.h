#pragma once

#include "engine/Engine.h"

namespace fh {

class TimelineDirector;

/// Plays the timeline on its object, for a screen to await.
class UIBaseTimelineController final : public Component {
public:
    static void Describe(Type<UIBaseTimelineController>& type);

    Ref<TimelineDirector> Timeline() const { return _tweenAnimation; }

    /// From the start, showing the first frame at once.
    void DOPlay();
    /// Completes when the timeline next stops.
    Task<bool> DoPlayAsync();
    void OnTweenCompleted(Ref<TimelineDirector> director) const;
    void HandleTween(const TaskSource<bool>& source) const;

    void Awake() override;

private:
    Ref<TimelineDirector> _tweenAnimation;
    bool _lockInput = true;
    bool autoStart = true;
};

/// Marks the object whose timeline is one of a screen's animations.
class BaseTimelineAnimation : public Component {
public:
    Ref<UIBaseTimelineController> Timeline();

private:
    Ref<UIBaseTimelineController> _timeline;
};

class IntroBaseTimelineAnimation : public BaseTimelineAnimation {};
class OutroBaseTimelineAnimation : public BaseTimelineAnimation {};

} // namespace fh
