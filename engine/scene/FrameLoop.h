#pragma once

namespace fh {

/// The points of a frame at which engine systems run, in order.
enum class FramePhase {
    /// Before anything of the game.
    Input,
    /// In each fixed step, after the components' `FixedUpdate`.
    Physics,
    /// After the components' `Update` and the waits and timers.
    Tweens,
    Navigation,
    Animation,
    /// After the components' `LateUpdate`.
    Effects,
    Layout,
};

/// Runs a function in every frame. Systems of one phase must not depend on each other's order.
class RegisterSystem {
public:
    RegisterSystem(FramePhase phase, void (*step)());
};

/// Advances the whole game, one frame a call. What escapes a callback is logged, and the frame goes on.
namespace FrameLoop {

void Step(float realSeconds);

// Passed on to the components of active objects.
void SetPaused(bool paused);
void SetFocused(bool focused);
bool IsPaused();

/// Asks whoever runs the loop to stop.
void RequestQuit();
bool IsQuitRequested();

/// The orderly end: tells every active component, then resets.
void Quit();

/// Destroys every object and task and puts all process-wide state back to how it began.
void Reset();

} // namespace FrameLoop

} // namespace fh
