/*
 * Runs an intro of scripted steps, in which objects are shown, hidden, moved and animated. Start
 * applies the first step and schedules Next, which applies the others with a pause after each and
 * finally enters the game. The buttons can advance or leave sooner, and all chains share stepIndex
 * and stop once loading has begun.
 */
#include "game/startup/IntroHelperMng.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"

namespace fh {

namespace {

const RegisterType<IntroObject, Component> kIntroObject("IntroObject");
const RegisterType<IntroHelperMng, IntroPlayer> kIntroHelperMng("IntroHelperMng");

constexpr float kFirstStepSeconds = 1;
constexpr float kSecondsBeforeEntering = 0.3f;
constexpr float kLeastLoadingSeconds = 1;

void Act(const Transform& actor, std::string_view action) {
    if (const Ref<IntroObject> object = actor.GetComponent<IntroObject>())
        object->DoAction(action);
}

void ApplyAction(const ObjectIntroSetup& setup, std::string_view action) {
    if (!setup.isApplyForChild)
        return Act(setup._go->GetTransform(), action);
    // Only direct children are reached, and Act passes over those without an IntroObject.
    for (const Transform* child : setup._go->GetTransform().Children())
        Act(*child, action);
}

} // namespace

void ObjectIntroSetup::Describe(Type<ObjectIntroSetup>& type) {
    type.Field("_go", &ObjectIntroSetup::_go);
    type.Field("isActive", &ObjectIntroSetup::isActive);
    type.Field("IsMove", &ObjectIntroSetup::IsMove);
    type.Field("posMoveTo", &ObjectIntroSetup::posMoveTo);
    type.Field("_duration", &ObjectIntroSetup::_duration);
    type.Field("_startAction", &ObjectIntroSetup::_startAction);
    type.Field("_EndAction", &ObjectIntroSetup::_EndAction);
    type.Field("isApplyForChild", &ObjectIntroSetup::isApplyForChild);
}

void IntroStep::Describe(Type<IntroStep>& type) {
    type.Field("objectList", &IntroStep::objectList);
    type.Field("_time", &IntroStep::_time);
}

void IntroObject::DoAction(std::string_view action) {
    // Looked up on the first action and kept; if none was found, the next action looks again.
    if (!_animator)
        _animator = GetComponentInChildren<Animator>(true);
    if (_animator && (action == "Run" || action == "Idle"))
        _animator->SetBool("IsMoving", action == "Run");
}

void IntroHelperMng::Describe(Type<IntroHelperMng>& type) {
    type.Field("StepSetup", &IntroHelperMng::StepSetup);
    type.Field("_next", &IntroHelperMng::_next);
    type.Field("_skipAll", &IntroHelperMng::_skipAll);
    type.Field("_Enter", &IntroHelperMng::_Enter);
    type.Field("_autoNextWaitTime", &IntroHelperMng::_autoNextWaitTime);
}

IntroHelperMng::IntroHelperMng() : IntroPlayer(kLeastLoadingSeconds) {}

void IntroHelperMng::Start() {
    _next->onClick.Add(this, [this] { Next(); });
    _skipAll->onClick.Add(this, [this] { EnterTheGame(); });
    _Enter->onClick.Add(this, [this] { EnterTheGame(); });
    ApplyStep(StepSetup.at(stepIndex), false);
    After(
        this, kFirstStepSeconds, [this] { Next(); }, Clock::Real);
}

Task<> IntroHelperMng::Next() {
    // IsLoading is tested first, so stepIndex stays put once the game is being entered. With three
    // steps, a wait of 1.5 seconds and no clicks, step 1 comes at 1 second and step 2 at 2.5; the
    // loop ends at 4 and the game is entered at about 4.3.
    while (!IsLoading() && ++stepIndex < StepSetup.size()) {
        ApplyStep(StepSetup[stepIndex], stepIndex + 1 == StepSetup.size());
        co_await Delay(Saturate<int>(_autoNextWaitTime * 1000));
    }
    // A chain that was waiting when the player skipped ends here and leaves the buttons alone.
    if (IsLoading())
        co_return;
    _next->SetActive(false);
    _Enter->SetActive(true);
    // A click on the button before this fires does no harm, as EnterTheGame acts only once.
    After(
        this, kSecondsBeforeEntering, [this] { EnterTheGame(); }, Clock::Real);
}

void IntroHelperMng::ApplyStep(const IntroStep& step, bool isLast) {
    _next->SetActive(false);
    // The button is picked now and captured by value, so a later step does not change which one
    // this timer shows.
    After(
        this, step._time, [button = isLast ? _Enter : _next] { button->SetActive(true); }, Clock::Real);
    for (const ObjectIntroSetup& setup : step.objectList) {
        setup._go->SetActive(setup.isActive);
        // Objects that do not move get neither the start nor the end action, only their active
        // state.
        if (!setup.IsMove)
            continue;
        // The callback keeps its own copy of the setup for when the move ends, long after this
        // loop.
        Tweens::LocalMove(this, &setup._go->GetTransform(), setup.posMoveTo, setup._duration).OnComplete([setup] {
            ApplyAction(setup, setup._EndAction);
        });
        ApplyAction(setup, setup._startAction);
    }
}

} // namespace fh
