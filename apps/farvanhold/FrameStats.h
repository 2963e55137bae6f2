#pragma once

#include <chrono>

namespace fh {

/// Prints how soon the game appears, how fast it draws its main scene and how much processor time a frame takes, as
/// lines of "stats NAME VALUE".
class FrameStats {
public:
    void OnFrameShown(int drawCalls);
    /// Counts the frame rate anew from now, as when the window's pace changes.
    void Restart();

private:
    using SteadyClock = std::chrono::steady_clock;

    SteadyClock::time_point _since = SteadyClock::now();
    double _processorSince = 0;
    bool _hasShownFrame = false;
    bool _hasShownGame = false;
    int _frames = 0;
    int _mostDrawCalls = 0;
};

} // namespace fh
