/*
 * Reads the command line, sets up a device without a window, and either checks the content or
 * plays a script. Run keeps the order: the data folder is settled first, then the device, then the
 * work itself. Whatever is thrown on the way becomes a line on standard error and a failing exit
 * code, and a run that reaches its end still fails if the log has counted an exception.
 */
#include "apps/farvanhold-drive/Drive.h"
#include "engine/assets/ContentCheck.h"
#include "engine/core/Log.h"
#include "engine/render/Antialiasing.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/script/SessionRecorder.h"
#include "engine/ui/Screen.h"
#include "game/persistence/PlayerProfile.h"
#include "game/startup/Boot.h"
#include "platform/storage/Files.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fh {

namespace {

struct Options {
    std::string script;
    std::string dataFolder;
    std::string cloud;
    std::string save;
    std::uint64_t seed = 1;
    std::string clock = "2027-01-04T09:00:00";
    std::string language = "en";
    std::string size = "540x960";
    std::string scene;
    std::vector<std::string> overlays;
    std::string record;
    std::string antialiasing = "msaa4";
    bool checkContent = false;
    bool verbose = false;
};

/// A data folder for a run that names none, so that it never touches the player's own.
class ScratchFolder {
public:
    // mkdtemp writes the final name over the X's in place, so the path is kept as a string that
    // can be changed.
    ScratchFolder() : _path(std::filesystem::temp_directory_path() / "farvanhold-drive-XXXXXX") {
        if (!mkdtemp(_path.data()))
            throw std::runtime_error("cannot make a temporary data folder");
    }
    // A copy would delete the same folder a second time, perhaps while the other still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // With an error code, a folder that cannot be removed does not throw out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

void DeclareOptions(CLI::App& app, Options& options) {
    // Options take over these defaults when they are added, so this has to come first. It makes
    // the help show the values set in Options.
    app.option_defaults()->always_capture_default();
    app.add_option("script", options.script, "The script's file, or - for standard input");
    app.add_option("--data-dir", options.dataFolder, "The data folder; without it, a temporary one");
    app.add_option("--cloud", options.cloud, "The cloud store's file or URL");
    app.add_option("--save", options.save, "A save document to start from; it replaces the data folder's")
        ->check(CLI::ExistingFile);
    app.add_option("--seed", options.seed, "Seeds everything that is left to chance");
    app.add_option("--clock", options.clock, "The local time at the start; it advances with game time");
    app.add_option("--language", options.language, "The device's language");
    app.add_option("--size", options.size, "The screen, in pixels");
    app.add_option("--scene", options.scene, "The first scene, in place of the intro or the boot scene");
    // Each use takes a single folder, so that a script's name after it is not taken for another
    // one. Several overlays need the option repeated.
    app.add_option("--content", options.overlays, "A folder to lay over the game's content")
        ->check(CLI::ExistingDirectory)
        ->allow_extra_args(false);
    app.add_option(
           "--record", options.record,
           "Writes the session's input as a script, as the game does, and the checksums of each second beside it")
        ->type_name("FILE");
    app.add_option("--antialiasing", options.antialiasing, "How shots smooth the world's edges")
        ->check(CLI::IsMember({"fxaa", "msaa2", "msaa4", "none"}));
    app.add_flag("--check-content", options.checkContent, "Loads all content and lists what is wrong with it");
    app.add_flag("--verbose", options.verbose, "Logs the game's running commentary too");
    app.set_version_flag("--version", FARVANHOLD_VERSION);
    app.footer(Drive::Usage());
}

void SetUpDevice(const Options& options) {
    const std::optional<DateTime> clock = DateTime::Parse(options.clock);
    if (!clock)
        throw std::runtime_error("--clock takes a local time, like 2027-01-04T09:00:00");
    WallClock::Set(*clock);
    Random::Seed(options.seed);
    SetAntialiasing(ParseAntialiasing(options.antialiasing).value_or(Antialiasing::Msaa4));
    if (!Drive::SetScreenSize(options.size))
        throw std::runtime_error("--size takes a width and a height, like 540x960");
    for (const std::string& overlay : options.overlays)
        Content::AddOverlay(overlay);
    Platform::SetUp(
        {.dataFolder = options.dataFolder, .cloud = options.cloud, .language = options.language, .headless = true});
    // Files comes from the platform, so this waits until after SetUp; it also has to precede the
    // start of the game, which is to find this save in place.
    if (!options.save.empty()) {
        std::ostringstream document;
        document << std::ifstream(options.save).rdbuf();
        Platform::Get<Files>().Write(PlayerProfile::DATA_PATH, document.str());
    }
}

void CheckContent() {
    // Every problem is listed before the throw, so one run shows them all.
    const std::vector<std::string> problems = ContentCheck::Run();
    for (const std::string& problem : problems)
        std::cerr << problem << '\n';
    if (!problems.empty())
        throw std::runtime_error(fmt::format("the content has {} problem(s)", problems.size()));
    std::cout << "The content is sound.\n";
}

void RunScript(Drive& drive, const Options& options) {
    std::ifstream file(options.script);
    // For `-` the file is expected not to open, and standard input is read in its place.
    if (options.script != "-" && !file)
        throw std::runtime_error("cannot read " + options.script);
    // Declared outside the `if`, so that the recorder lives until the script has run.
    std::optional<SessionRecorder> recorder;
    if (!options.record.empty()) {
        recorder.emplace(options.record);
        drive.Checksums().RecordTo(StateChecksums::BesideScript(options.record));
    }
    // Standard input has no file beside which sums could lie.
    if (options.script != "-")
        drive.Checksums().CompareWith(StateChecksums::BesideScript(options.script));
    // Recording and comparing are both set up by now, so they cover the run from its first scene.
    if (!options.scene.empty())
        Scenes::LoadNow(options.scene);
    else
        Boot::Start();
    drive.Run(options.script == "-" ? std::cin : file, options.script);
}

int Run(Options options) {
    // Declared before the drive and so destroyed after it: the temporary folder is there for as
    // long as the drive is.
    std::optional<ScratchFolder> scratch;
    // It outlives the game's objects, which may draw on its window.
    Drive drive(options.seed);
    try {
        if (options.dataFolder.empty())
            options.dataFolder = scratch.emplace().Path();
        SetUpDevice(options);
        if (options.checkContent)
            CheckContent();
        else
            RunScript(drive, options);
        // A refusal by the platform is not thrown where it happens, so it is asked for once the
        // work is done and then fails the run like any other error.
        if (const auto& refusal = Platform::Refusal())
            throw std::runtime_error(*refusal);
    } catch (const std::exception& error) {
        std::cerr << "farvanhold-drive: " << error.what() << '\n';
        // After an error the loop is reset, and the quit below is not reached.
        FrameLoop::Reset();
        return EXIT_FAILURE;
    }
    // The count covers what was logged up to here; the observer adds what is raised while the game
    // quits, so both have to be in place before Quit.
    bool failed = Log::ExceptionCount() > 0;
    Log::ObserveExceptions([&failed](std::string_view) { failed = true; });
    FrameLoop::Quit();
    if (failed)
        std::cerr << "farvanhold-drive: an exception reached the frame loop outside the script's commands\n";
    return failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

} // namespace fh

int main(int argc, char** argv) {
    CLI::App app("Plays Farvanhold from a script, with no window and as fast as it can.", "farvanhold-drive");
    fh::Options options;
    fh::DeclareOptions(app, options);
    // The macro itself returns from main for --help, --version or a bad option.
    CLI11_PARSE(app, argc, argv);
    fh::Log::SetVerbose(options.verbose);
    // Neither is required by itself, so the parser cannot check this. When both are given, the
    // content is checked and the script is not run.
    if (options.script.empty() && !options.checkContent)
        return app.exit(CLI::RequiredError("A script or --check-content"));
    return fh::Run(std::move(options));
}
