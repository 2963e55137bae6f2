#include "apps/farvanhold/FrameStats.h"
#include "apps/farvanhold/MainLoop.h"
#include "engine/core/Log.h"
#include "engine/render/Antialiasing.h"
#include "engine/scene/FrameLoop.h"
#include "engine/script/SessionRecorder.h"
#include "game/startup/Boot.h"
#include "platform/Platform.h"
#include "platform/window/Window.h"

#include <CLI/CLI.hpp>

#include <malloc.h>

namespace {

/// Blocks from this size up are mapped on their own and go back to the system when freed. The allocator would
/// otherwise raise the size as large blocks come and go, and the graphics driver's pictures would then settle in the
/// heap, where the small blocks around them keep their pages once they are freed.
constexpr int kMappedBlock = 256 * 1024;

/// Ends the game in good order however `Play` is left, and before its window goes.
struct QuitOnExit {
    ~QuitOnExit() { fh::FrameLoop::Quit(); }
};

void Play(const fh::PlatformOptions& options, const fh::MainLoop::Pace& pace, bool printsStats,
          const std::string& record) {
    fh::FrameStats stats;
    if (pace.trimsHeap)
        mallopt(M_MMAP_THRESHOLD, kMappedBlock);
    fh::MainLoop::CatchStopSignals();
    fh::Platform::SetUp(options);
    fh::Window window(fh::Window::Mode::Shown, "Farvanhold");
    const QuitOnExit quit;
    fh::Guarded([&] { window.SetIcon("mainicon"); });
    std::optional<fh::SessionRecorder> recorder;
    if (!record.empty())
        recorder.emplace(record);
    fh::Boot::Start();
    fh::MainLoop(window, pace, printsStats ? &stats : nullptr).Run();
    if (const auto& refusal = fh::Platform::Refusal())
        throw fh::PlatformError(*refusal);
}

} // namespace

int main(int argc, char** argv) {
    fh::PlatformOptions options;
    CLI::App app("Farvanhold, an idle battle game.", "farvanhold");
    app.add_option("--data-dir", options.dataFolder, "Where the save is kept (default: $XDG_DATA_HOME/farvanhold)")
        ->type_name("DIR");
    app.add_option("--cloud", options.cloud, "The cloud store (default: a file in the data folder)")
        ->type_name("FILE|URL");
    std::string record;
    app.add_option("--record", record, "Writes what the player does as a script for farvanhold-drive")
        ->type_name("FILE");
    bool printsStats = false;
    app.add_flag("--stats", printsStats, "Print the start-up times and the frame rate");
    // For measuring one way of drawing against another on the same machine.
    std::string antialiasing = "msaa4";
    app.add_option("--antialiasing", antialiasing, "How the world's edges are smoothed (default: msaa4)")
        ->check(CLI::IsMember({"fxaa", "msaa2", "msaa4", "none"}))
        ->group("");
    fh::MainLoop::Pace pace;
    app.add_option("--unfocused-rate", pace.unfocusedDrawRate, "Pictures a second while another window has the focus")
        ->check(CLI::Range(1, 60))
        ->group("");
    std::string unfocusedAntialiasing = "fxaa";
    app.add_option("--unfocused-antialiasing", unfocusedAntialiasing,
                   "How the world's edges are smoothed while another window has the focus (default: fxaa)")
        ->check(CLI::IsMember({"fxaa", "msaa2", "msaa4", "none"}))
        ->group("");
    app.add_flag("!--no-heap-trim", pace.trimsHeap, "Keeps the heap's free pages")->group("");
    app.add_option("--unfocused-frame-rate", pace.unfocusedFrameRate,
                   "Frames a second while another window has the focus")
        ->check(CLI::Range(1, 60))
        ->group("");
    bool verbose = false;
    app.add_flag("--verbose", verbose, "Log the game's running commentary too");
    app.set_version_flag("--version", "Farvanhold " FARVANHOLD_VERSION);
    CLI11_PARSE(app, argc, argv);
    fh::Log::SetVerbose(verbose);
    fh::SetAntialiasing(fh::ParseAntialiasing(antialiasing).value_or(fh::Antialiasing::Msaa4));
    pace.unfocusedAntialiasing = fh::ParseAntialiasing(unfocusedAntialiasing).value_or(fh::Antialiasing::Fxaa);

    try {
        Play(options, pace, printsStats, record);
    } catch (const std::exception& error) {
        fmt::print(stderr, "farvanhold: {}\n", error.what());
        // Started from a desktop, the player sees no standard error.
        fh::Platform::ShowSystemMessage("Farvanhold", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
