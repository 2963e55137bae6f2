#pragma once

#include "engine/render/Antialiasing.h"

#include <chrono>

namespace fh {

class FrameStats;
class Window;
struct WindowEvent;

/// Runs the game in a window in real time. While minimised the game goes on, undrawn and in longer steps; while shown
/// but not focused it goes on in somewhat longer steps and is drawn only a few times a second, to leave the processor
/// to the player's other work.
class MainLoop {
public:
    struct Pace {
        /// Pictures a second while another window has the focus: enough to follow the battle from the corner of an
        /// eye, and little enough to leave the processor to the player's other work.
        int unfocusedDrawRate = 2;
        /// Frames a second while another window has the focus; the steps stay short enough for the battle's rules.
        int unfocusedFrameRate = 20;
        /// How the world's edges are smoothed while another window has the focus: four samples a pixel cost half of
        /// each picture, and the pass over one sample looks the same from a glance away.
        Antialiasing unfocusedAntialiasing = Antialiasing::Fxaa;
        /// Whether the heap's free pages go back to the system now and then.
        bool trimsHeap = true;
    };

    /// `stats` may be null.
    /// Smooths the world's edges in the way chosen before while the window has the focus.
    MainLoop(Window& window, const Pace& pace, FrameStats* stats)
        : _window(window), _pace(pace), _stats(stats), _focusedAntialiasing(GetAntialiasing()) {}

    /// From now on SIGTERM, SIGINT and SIGHUP end `Run` instead of the process.
    static void CatchStopSignals();

    /// Returns once the window is closed, the game asks to quit, or a stop signal arrives.
    void Run();

private:
    using SteadyClock = std::chrono::steady_clock;

    void Handle(const WindowEvent& event);
    void SetMinimized(bool minimized);
    void SetFocused(bool focused);
    void Advance();
    bool IsDrawDue() const;
    void Present();
    void TrimHeap();
    SteadyClock::duration FrameLength() const;

    Window& _window;
    Pace _pace;
    FrameStats* _stats;
    Antialiasing _focusedAntialiasing;
    SteadyClock::time_point _lastFrame = SteadyClock::now();
    SteadyClock::time_point _lastDrawn;
    SteadyClock::time_point _lastTrim = SteadyClock::now();
    bool _minimized = false;
    /// Until the desktop says otherwise.
    bool _focused = true;
};

} // namespace fh
