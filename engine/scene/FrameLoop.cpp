/*
 * Runs one frame as a fixed sequence of component hooks, due waits and registered systems, with
 * destruction and freeing last. Systems sign up by phase through `RegisterSystem`, and `Step`
 * calls them at that phase's place. Pause, focus and quit requests live in one shared `state`,
 * which a reset restores.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/core/Wait.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"

namespace fh {
namespace {

struct State {
    /// Game time that no fixed step has covered yet.
    double unstepped = 0;
    bool paused = false;
    bool focused = true;
    bool quitRequested = false;
};

State state;
const OnReset kReset([] { state = {}; });

std::vector<void (*)()>& SystemsOf(FramePhase phase) {
    // Created on first use, so static `RegisterSystem` objects in other source files can register
    // whatever the initialization order. The size relies on `Layout` being the last phase.
    static std::array<std::vector<void (*)()>, static_cast<std::size_t>(FramePhase::Layout) + 1> systems;
    return systems.at(static_cast<std::size_t>(phase));
}

void RunSystems(FramePhase phase) {
    for (const auto step : SystemsOf(phase))
        Guarded(step);
}

void RunFixedSteps() {
    state.unstepped += Time::Delta();
    // Steps of 0.02 s with 0.05 s unstepped would run twice and carry 0.01 s into the next frame;
    // a short frame may run none.
    for (; state.unstepped >= Time::kFixedDelta; state.unstepped -= Time::kFixedDelta) {
        Time::SetInFixedStep(true);
        Lifecycle::RunHook(Component::FixedUpdateHook);
        Wait::RunDue(WaitPhase::Fixed);
        RunSystems(FramePhase::Physics);
        Time::SetInFixedStep(false);
    }
}

template <class Tell>
void TellActiveComponents(Tell tell) {
    // The list is a snapshot of `Ref`s, since a hook may destroy components still to come; those
    // are then empty and skipped.
    for (const Ref<Component>& component : FindObjectsOfType<Component>()) {
        if (component && component->IsReady())
            Guarded([&] { tell(*component); });
    }
}

} // namespace

RegisterSystem::RegisterSystem(FramePhase phase, void (*step)()) {
    SystemsOf(phase).push_back(step);
}

namespace FrameLoop {

void Step(float realSeconds) {
    Time::Advance(realSeconds);
    RunPostedCallbacks();
    Lifecycle::RunStarts();
    Assets::CompleteLoads();
    RunSystems(FramePhase::Input);

    // Catches components queued since the first call, before this frame's hooks run.
    Lifecycle::RunStarts();
    RunFixedSteps();
    Lifecycle::RunHook(Component::UpdateHook);
    Wait::RunDue(WaitPhase::Update);
    RunSystems(FramePhase::Tweens);
    RunSystems(FramePhase::Navigation);
    RunSystems(FramePhase::Animation);
    Lifecycle::RunHook(Component::LateUpdateHook);
    RunSystems(FramePhase::Effects);
    RunSystems(FramePhase::Layout);
    Wait::RunDue(WaitPhase::EndOfFrame);

    Lifecycle::DestroyDoomed();
    Scenes::AdvanceLoads();
    detail::TaskState::AbandonOrphans();
    Lifecycle::FreeDestroyed();
}

void SetPaused(bool paused) {
    // The state changes before the hooks run, so `IsPaused` already gives them the new value.
    if (std::exchange(state.paused, paused) != paused)
        TellActiveComponents([&](Component& component) { component.OnApplicationPause(paused); });
}

void SetFocused(bool focused) {
    if (std::exchange(state.focused, focused) != focused)
        TellActiveComponents([&](Component& component) { component.OnApplicationFocus(focused); });
}

bool IsPaused() {
    return state.paused;
}

void RequestQuit() {
    state.quitRequested = true;
}

bool IsQuitRequested() {
    return state.quitRequested;
}

void Quit() {
    TellActiveComponents([](Component& component) { component.OnApplicationQuit(); });
    Reset();
}

void Reset() {
    // Objects and tasks go first, while the process-wide state their hooks may use is still in
    // place. `RunAll` then clears this file's `state` too, including a quit request.
    Scenes::DestroyEverything();
    detail::TaskState::AbandonAll();
    Lifecycle::FreeDestroyed();
    OnReset::RunAll();
}

} // namespace FrameLoop
} // namespace fh
