#pragma once

#include <chrono>

namespace fh {

class FrameStats;
class Window;
struct WindowEvent;

/// Runs the game in a window in real time. While minimised the game goes on, undrawn and in longer steps; while shown
/// but not focused it goes on at its usual pace and is drawn only a few times a second, to leave the processor to the
/// player's other work.
class MainLoop {
public:
    /// `stats` may be null.
    MainLoop(Window& window, FrameStats* stats) : _window(window), _stats(stats) {}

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
    SteadyClock::duration FrameLength() const;

    Window& _window;
    FrameStats* _stats;
    SteadyClock::time_point _lastFrame = SteadyClock::now();
    SteadyClock::time_point _lastDrawn;
    bool _minimized = false;
    /// Until the desktop says otherwise.
    bool _focused = true;
};

} // namespace fh
