/*
 * Times the game by the frames it shows. Both start-up times count from construction; the first
 * frame in "Main" then opens a measuring window through `Restart`, and each later report opens the
 * next. Frames of other scenes are not counted, though their time stays in the window.
 */
#include "apps/farvanhold/FrameStats.h"

#include "engine/scene/Scenes.h"

#include <fmt/format.h>

#include <ctime>

namespace fh {
namespace {

constexpr double kSecondsPerReport = 5;

void Report(std::string_view name, double value) {
    fmt::print("stats {} {:.3g}\n", name, value);
    std::fflush(stdout);
}

/// Of every thread of the process, the graphics driver's included.
double ProcessorSeconds() {
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) * 1e-9;
}

} // namespace

void FrameStats::OnFrameShown(int drawCalls) {
    const double seconds = std::chrono::duration<double>(SteadyClock::now() - _since).count();
    if (!std::exchange(_hasShownFrame, true))
        Report("first_picture_s", seconds);
    if (Scenes::ActiveName() != "Main")
        return;
    ++_frames;
    _mostDrawCalls = std::max(_mostDrawCalls, drawCalls);
    // Set before `Restart` runs below, which would otherwise return early and keep the old start.
    if (!std::exchange(_hasShownGame, true)) {
        Report("main_scene_s", seconds);
    } else if (seconds >= kSecondsPerReport) {
        Report("fps", _frames / seconds);
        // With 1.5 s of processor time over 300 frames this gives 5 ms.
        Report("frame_processor_ms", (ProcessorSeconds() - _processorSince) * 1000 / _frames);
        Report("draw_calls", _mostDrawCalls);
    } else {
        return;
    }
    Restart();
}

void FrameStats::Restart() {
    // The times to the first pictures count from the start, whatever happens on the way.
    if (!_hasShownGame)
        return;
    _since = SteadyClock::now();
    _processorSince = ProcessorSeconds();
    _frames = _mostDrawCalls = 0;
}

} // namespace fh
