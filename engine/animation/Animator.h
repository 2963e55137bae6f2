#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"

namespace fh {

/// Plays a controller on the objects below it. A clip's events call the described method of that name on every
/// component of this object. Disabling the animator or its object puts pose, state and parameters back to their start;
/// to hold a pose, use `SetPaused`. Parameters that the controller lacks are ignored.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    Ref<AnimatorController> GetController() const { return _controller; }
    /// Starts the new controller from its first state; parameters that both have keep their values.
    void SetController(Ref<AnimatorController> controller);
    /// Call after objects that the clips name were added or replaced.
    void Rebind();

    void SetBool(AnimatorId id, bool value) { SetFloat(id, value ? 1.0f : 0.0f); }
    void SetInteger(AnimatorId id, int value) { SetFloat(id, static_cast<float>(value)); }
    void SetFloat(AnimatorId id, float value);
    /// Stays set until a transition uses it.
    void SetTrigger(AnimatorId id) { SetBool(id, true); }
    void ResetTrigger(AnimatorId id) { SetBool(id, false); }
    bool GetBool(AnimatorId id) const { return GetFloat(id) != 0; }
    float GetFloat(AnimatorId id) const;

    /// Jumps to the start of a state. Throws `std::invalid_argument` when there is none of that name.
    void Play(const std::string& state);
    /// Empty without a controller.
    std::string_view StateName() const;

    float GetSpeed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// While paused it neither moves nor changes state. Disabling ends the pause.
    void SetPaused(bool paused) { _paused = paused; }
    bool IsPaused() const { return _paused; }
    void SetKeepStateOnDisable(bool keep) { _keepStateOnDisable = keep; }

    void OnLoaded() override { ResetParameters(); }
    void OnEnable() override;
    void OnDisable() override;

    /// For the frame loop.
    void Advance(float seconds);

private:
    void ResetParameters();
    void Enter(std::size_t state, float fade);
    void FollowTransitions();
    bool Holds(const AnimatorController::Condition& condition) const;

    Ref<AnimatorController> _controller;
    float _speed = 1;
    bool _keepStateOnDisable = false;

    Rig _rig;
    std::vector<float> _values;
    std::size_t _state = 0;
    bool _entered = false;
    bool _paused = false;
    /// The last frame of a clip that does not loop is on show.
    bool _settled = false;
    /// In lengths of the state's clip.
    float _progress = 0;
    float _fadeLength = 0;
    float _fadeTime = 0;
};

} // namespace fh
