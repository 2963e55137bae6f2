#pragma once

#include "engine/animation/Rig.h"
#include "engine/core/Signal.h"

namespace fh {

/// Plays one clip on the objects below it and says when it has stopped. The last pose stays until it is disabled.
class TimelineDirector : public Component {
public:
    static void Describe(Type<TimelineDirector>& type);

    /// From the start; does nothing while it is playing.
    void Play();
    void Stop();
    /// Shows the present moment at once.
    void Evaluate();
    bool IsPlaying() const { return _playing; }
    float Duration() const { return _clip ? _clip->length : 0; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Raised at the clip's end, by `Stop`, and when it is disabled while playing.
    Signal<> stopped;

private:
    Ref<AnimationClip> _clip;
    bool _playOnEnable = false;

    Rig _rig;
    bool _playing = false;
    float _progress = 0;
};

} // namespace fh
