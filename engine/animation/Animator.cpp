/*
 * Advances the enabled animators once per frame in the animation phase. An animator holds an index
 * into its controller's states and one value per parameter, in the controller's order. `Advance`
 * first follows a transition if one is due, then moves the progress, poses the rig and raises the
 * clip's events. A state is entered through `Enter`, which restarts progress and fade; clearing
 * `_entered` makes the next `Advance` do so.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/core/Time.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/FrameLoop.h"

namespace fh {

namespace {

ActiveList<Animator> animators;

void AdvanceAll() {
    animators.Compact();
    const float seconds = Time::Delta();
    animators.ForEach([&](Animator& animator) { Guarded([&] { animator.Advance(seconds); }); });
}

const RegisterType<Animator, Component> kAnimator("Animator");
const RegisterSystem kSystem(FramePhase::Animation, AdvanceAll);
const OnReset kReset([] { animators.Clear(); });

} // namespace

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::_controller);
    type.Field("speed", &Animator::_speed);
    type.Field("keepStateOnDisable", &Animator::_keepStateOnDisable);
    type.Method("Play", &Animator::Play);
}

void Animator::SetController(Ref<AnimatorController> controller) {
    if (controller == _controller)
        return;
    // The old controller and a copy of the values are kept because `ResetParameters` overwrites
    // `_values`, and only the old parameter list tells which id each value belongs to.
    const Ref<AnimatorController> previous = std::exchange(_controller, controller);
    const std::vector<float> values = _values;
    ResetParameters();
    for (std::size_t i = 0; previous && i < values.size(); ++i)
        SetFloat(previous->parameters[i].id, values[i]);
    _state = 0;
    Rebind();
}

// The next `Advance` enters the current state again, from its start and without a fade.
void Animator::Rebind() {
    _rig.Release();
    _entered = false;
}

void Animator::SetFloat(AnimatorId id, float value) {
    if (const auto index = _controller ? _controller->FindParameter(id) : std::nullopt)
        _values.at(*index) = value;
}

float Animator::GetFloat(AnimatorId id) const {
    const auto index = _controller ? _controller->FindParameter(id) : std::nullopt;
    return index ? _values.at(*index) : 0;
}

void Animator::Play(const std::string& state) {
    const auto index = _controller->FindState(state);
    if (!index)
        throw std::invalid_argument(fmt::format("{} has no state \"{}\"", _controller->address, state));
    Enter(*index, 0);
}

std::string_view Animator::StateName() const {
    return _controller ? std::string_view(_controller->states[_state].name) : "";
}

void Animator::OnEnable() {
    animators.Add(*this);
}

void Animator::OnDisable() {
    animators.Remove(*this);
    _paused = false;
    if (_keepStateOnDisable)
        return;
    _rig.Rest();
    _state = 0;
    _entered = false;
    ResetParameters();
}

void Animator::Advance(float seconds) {
    if (_paused || !_controller)
        return;
    if (!_entered)
        Enter(_state, 0);
    // Comes before the check for `_settled`, so that a finished clip can still be left; `Enter`
    // clears the flag.
    FollowTransitions();
    if (_settled)
        return;

    const AnimatorController::State& state = _controller->states[_state];
    const AnimationClip* clip = state.clip.Get();
    // A negative speed counts as 0, so clips do not run backwards.
    const float step = std::max(seconds * _speed, 0.0f);
    const float pace = std::max(state.speed * (state.speedBy ? _values[*state.speedBy] : 1), 0.0f);
    const float from = _progress;
    // Half a second of a 2 second clip at normal speed adds 0.25. A state without a clip gains a
    // whole length per frame, so an `after` of 1 is met on the next `Advance`.
    const float to = from + (clip ? step * pace / clip->length : 1);
    const bool loops = clip && clip->loop;
    // A loop stays within its second pass, where a float is exact enough and every `after` up to 1 has been met.
    _progress = loops && to >= 2 ? 1 + glm::fract(to) : to;
    _fadeTime += step;
    // A fade length of 0 gives 1 at once and is never divided by.
    const float blend = _fadeTime < _fadeLength ? _fadeTime / _fadeLength : 1;
    _settled = !loops && to > 1 && blend == 1;

    _rig.Pose(loops ? glm::fract(to) : std::min(to, 1.0f), blend);
    // Comes last because an event may call `Play` on this animator, and nothing after it may
    // overwrite what `Enter` set. The range is passed unwrapped, such as 0.9 to 1.1 across the end
    // of a loop.
    if (clip && !clip->events.empty())
        Rig::RaiseEvents(&GetObject(), *clip, from, to);
}

void Animator::ResetParameters() {
    _values.clear();
    if (!_controller)
        return;
    for (const AnimatorController::Parameter& parameter : _controller->parameters)
        _values.push_back(parameter.initial);
}

void Animator::Enter(std::size_t state, float fade) {
    _state = state;
    _entered = true;
    _settled = false;
    _progress = 0;
    _fadeLength = fade;
    _fadeTime = 0;
    _rig.Begin(GetTransform(), _controller->states[state].clip);
}

void Animator::FollowTransitions() {
    // The first transition that fits wins, and at most one is taken per `Advance`. Without
    // conditions, `after` alone decides.
    for (const AnimatorController::Transition& transition : _controller->states[_state].transitions) {
        const auto& conditions = transition.conditions;
        if (_progress < transition.after ||
            !std::all_of(conditions.begin(), conditions.end(), [&](const auto& condition) { return Holds(condition); }))
            continue;
        // Triggers are used up only by the transition that is taken, so one whose other conditions
        // fail leaves them set.
        for (const AnimatorController::Condition& condition : conditions) {
            if (_controller->parameters[condition.parameter].isTrigger)
                _values[condition.parameter] = 0;
        }
        return Enter(transition.to, transition.fade);
    }
}

bool Animator::Holds(const AnimatorController::Condition& condition) const {
    const float value = _values[condition.parameter];
    switch (condition.test) {
    case '=':
        return value == condition.value;
    case '<':
        return value < condition.value;
    case '>':
        return value > condition.value;
    // Covers '!', which `ReadCondition` stores with 0 for a bare parameter name: it holds while
    // the value is not 0.
    default:
        return value != condition.value;
    }
}

} // namespace fh
