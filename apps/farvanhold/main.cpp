#include "apps/farvanhold/FrameStats.h"
#include "apps/farvanhold/MainLoop.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "game/startup/Boot.h"
#include "platform/Platform.h"
#include "platform/window/Window.h"

#include <CLI/CLI.hpp>

namespace {

/// Ends the game in good order however `Play` is left, and before its window goes.
struct QuitOnExit {
    ~QuitOnExit() { fh::FrameLoop::Quit(); }
};

void Play(const fh::PlatformOptions& options, bool printsStats) {
    fh::FrameStats stats;
    fh::MainLoop::CatchStopSignals();
    fh::Platform::SetUp(options);
    fh::Window window(fh::Window::Mode::Shown, "Farvanhold");
    const QuitOnExit quit;
    fh::Guarded([&] { window.SetIcon("mainicon"); });
    fh::Boot::Start();
    fh::MainLoop(window, printsStats ? &stats : nullptr).Run();
}

} // namespace

int main(int argc, char** argv) {
    fh::PlatformOptions options;
    CLI::App app("Farvanhold, an idle battle game.", "farvanhold");
    app.add_option("--data-dir", options.dataFolder, "Where the save is kept (default: $XDG_DATA_HOME/farvanhold)")
        ->type_name("DIR");
    app.add_option("--cloud", options.cloud, "The cloud store (default: a file in the data folder)")
        ->type_name("FILE|URL");
    bool printsStats = false;
    app.add_flag("--stats", printsStats, "Print the start-up times and the frame rate");
    app.set_version_flag("--version", "Farvanhold " FARVANHOLD_VERSION);
    CLI11_PARSE(app, argc, argv);

    try {
        Play(options, printsStats);
    } catch (const std::exception& error) {
        fmt::print(stderr, "farvanhold: {}\n", error.what());
        // Started from a desktop, the player sees no standard error.
        fh::Platform::ShowSystemMessage("Farvanhold", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
