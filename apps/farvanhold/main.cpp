#include "apps/farvanhold/FrameStats.h"
#include "apps/farvanhold/MainLoop.h"
#include "engine/core/Log.h"
#include "engine/scene/FrameLoop.h"
#include "engine/script/SessionRecorder.h"
#include "game/startup/Boot.h"
#include "platform/Platform.h"
#include "platform/window/Window.h"

#include <CLI/CLI.hpp>

namespace {

/// Ends the game in good order however `Play` is left, and before its window goes.
struct QuitOnExit {
    ~QuitOnExit() { fh::FrameLoop::Quit(); }
};

void Play(const fh::PlatformOptions& options, bool printsStats, const std::string& record) {
    fh::FrameStats stats;
    fh::MainLoop::CatchStopSignals();
    fh::Platform::SetUp(options);
    fh::Window window(fh::Window::Mode::Shown, "Farvanhold");
    const QuitOnExit quit;
    fh::Guarded([&] { window.SetIcon("mainicon"); });
    std::optional<fh::SessionRecorder> recorder;
    if (!record.empty())
        recorder.emplace(record);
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
    std::string record;
    app.add_option("--record", record, "Writes what the player does as a script for farvanhold-drive")
        ->type_name("FILE");
    bool printsStats = false;
    app.add_flag("--stats", printsStats, "Print the start-up times and the frame rate");
    app.set_version_flag("--version", "Farvanhold " FARVANHOLD_VERSION);
    CLI11_PARSE(app, argc, argv);

    try {
        Play(options, printsStats, record);
    } catch (const std::exception& error) {
        fmt::print(stderr, "farvanhold: {}\n", error.what());
        // Started from a desktop, the player sees no standard error.
        fh::Platform::ShowSystemMessage("Farvanhold", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
