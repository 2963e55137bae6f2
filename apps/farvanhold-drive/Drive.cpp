/*
 * Runs a script against the game, one command a line. Execute finds the line's command in a table,
 * checks the number of arguments and calls the method behind it. The scripted player moves the
 * game on by calling back into StepFrame, which runs one frame of fixed length, times it and hands
 * it to the checksums and the watch. A failure anywhere is an exception, to which Run adds the
 * place in the script.
 */
#include "apps/farvanhold-drive/Drive.h"

#include "apps/farvanhold-drive/FieldChecks.h"
#include "apps/farvanhold-drive/ScriptLine.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/script/ScreenReader.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"
#include "framework/screens/UIModalManager.h"
#include "game/battle/presentation/FieldCrowding.h"
#include "game/persistence/PlayerProfile.h"
#include "platform/window/Window.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <unistd.h>

namespace fh {

namespace {

// In game seconds; the pause after each random tap is drawn between zero and this.
constexpr float kMonkeyLongestPause = 0.5f;
/// Game seconds with nothing to tap after which the game counts as stuck.
constexpr double kMonkeyPatience = 60;

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ToThousandths(double value) {
    return std::round(value * 1000) / 1000;
}

/// Of `total` values, given as how often each occurred.
int Percentile99(const std::map<int, long>& counts, long total) {
    // The map runs from the smallest value up, so the answer is the value at which the running
    // count passes 99% of the total. Of 200 values, that is the one holding the 199th; of 50, the
    // limit rounds down to 49 and the largest is returned.
    long seen = 0;
    for (const auto& [value, count] : counts) {
        if ((seen += count) > total * 99 / 100)
            return value;
    }
    // Reached when nothing has been counted yet.
    return 0;
}

// The kernel counts in pages, and the second number is the resident part: 25600 pages of 4096
// bytes are 100 MiB. If the file cannot be read, the result is 0.
double ResidentMebibytes() {
    long total = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// Null until a profile exists and has its dependencies ready, so callers must cope with there
// being no save.
const MasterData* LoadedSave() {
    const Ref<PlayerProfile> profile = FindObjectOfType<PlayerProfile>();
    return profile && profile->DependenciesReadied() ? &profile->MasterData() : nullptr;
}

bool IsVisible(std::string_view target) {
    return static_cast<bool>(ScreenReader().FindVisible(target));
}

void RequireNoException() {
    if (Log::ExceptionCount() > 0)
        throw ScriptError("an exception reached the frame loop");
}

// Passes while no save is loaded; a balance of exactly zero is no debt.
void RequireNoDebt() {
    const MasterData* save = LoadedSave();
    if (!save)
        return;
    for (const auto& [currency, balance] : save->_currencyData._currencyDict) {
        if (balance.Value() < 0)
            throw ScriptError(fmt::format("the balance of {} is below zero", NameOf(currency)));
    }
}

// Writes one line for each result. Text that is not valid UTF-8 gets replacement characters, where
// dump would otherwise throw, and the flush lets a reader at a pipe see the result before the next
// command runs.
void Print(const Json& json) {
    std::cout << json.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

} // namespace

// The callback holds this object's address, so the player must not outlive the Drive or step
// frames for it from elsewhere.
Drive::Drive(std::uint64_t seed) : _player([this] { StepFrame(); }), _random(seed) {}

// Defined here because the header only declares Window, and destroying the pointer to it needs the
// whole type.
Drive::~Drive() = default;

// The argument text does two jobs: it is shown in the usage, and its number of words is the number
// of arguments Execute demands. A description of two words for one argument would therefore make
// the command impossible to call.
const std::vector<Drive::Command>& Drive::Commands() {
    static const std::vector<Command> commands{
        {"wait", "SECONDS", &Drive::Wait},
        {"tap", "TARGET", &Drive::Tap},
        {"hold", "TARGET SECONDS", &Drive::Hold},
        {"drag", "TARGET DX DY", &Drive::Drag},
        {"type", "TEXT", &Drive::TypeText},
        {"expect", "TARGET", &Drive::Expect},
        {"expect-no", "TARGET", &Drive::ExpectNo},
        {"until", "TARGET SECONDS", &Drive::Until},
        {"ui", "", &Drive::PrintInterface},
        {"shot", "FILE.png", &Drive::Shoot},
        {"clock", "HOURS", &Drive::MoveClock},
        {"size", "WIDTHxHEIGHT", &Drive::Resize},
        {"monkey", "TAPS", &Drive::Monkey},
        {"stats", "", &Drive::PrintStats},
        {"kill", "", &Drive::Kill},
        {"play", "SECONDS", &Drive::Play},
        {"expect-top", "SCREEN", &Drive::ExpectTop},
        {"expect-whole", "TARGET", &Drive::ExpectWhole},
        {"faults", "", &Drive::PrintFaults},
        {"press", "X Y SECONDS", &Drive::PressPoint},
        {"watch", "CHECKS", &Drive::Watch},
    };
    return commands;
}

std::string Drive::Usage() {
    std::string usage = "Commands, one a line:\n";
    for (const Command& command : Commands())
        usage += fmt::format("  {} {}\n", command.name, command.arguments);
    return usage + "TARGET is an object's name, the end of its path, or \"text\" that a label contains.\n"
                   "Distances and rectangles are pixels from the top left, as in a shot.";
}

void Drive::Run(std::istream& script, const std::string& scriptName) {
    std::string text;
    // Blank lines are counted too, so the number in an error matches the script file. A request to
    // quit ends the script without an error, leaving the remaining lines unread.
    for (int number = 1; !FrameLoop::IsQuitRequested() && std::getline(script, text); ++number) {
        try {
            Execute(ScriptLine(text));
            // StepFrame makes the same check, but a command that steps no frame would otherwise
            // pass unnoticed.
            RequireNoException();
        } catch (const std::exception& error) {
            throw ScriptError(fmt::format("{}:{}: {}: {}", scriptName, number, Text::Trim(text), error.what()));
        }
    }
}

void Drive::Execute(const ScriptLine& line) {
    if (line.IsEmpty())
        return;
    const auto command = std::ranges::find(Commands(), line.Command(), &Command::name);
    if (command == Commands().end())
        throw ScriptError("there is no such command");
    if (line.ArgumentCount() != Text::Split(command->arguments).size())
        throw ScriptError(fmt::format("write it as: {} {}", command->name, command->arguments));
    // A command such as size changes the screen without stepping a frame, so the layout is brought
    // up to date before the next one looks up targets or rectangles.
    LayoutController::UpdateAll();
    (this->*command->run)(line);
}

// Each frame advances the game by the same time, however long it really takes. Only the step
// itself is timed, not the checks after it, and an exception in the frame throws before its
// checksum is taken. The watch gets a function for the picture, so that nothing is drawn unless a
// check asks for it.
void Drive::StepFrame() {
    const auto start = std::chrono::steady_clock::now();
    FrameLoop::Step(1.0f / ScriptedPlayer::kFramesPerSecond);
    ++_frames;
    ++_framesByMicroseconds[Saturate(SecondsSince(start) * 1e6)];
    RequireNoException();
    _checksums.AfterFrame(_frames);
    _watch.AfterFrame(1.0 / ScriptedPlayer::kFramesPerSecond, [this] { return Picture(); });
}

void Drive::Wait(const ScriptLine& line) {
    _player.Wait(line.Number(0));
}

void Drive::Tap(const ScriptLine& line) {
    _player.Tap(line.Target(0));
}

void Drive::Hold(const ScriptLine& line) {
    _player.Hold(line.Target(0), line.Number(1));
}

// Scripts measure downwards and the game upwards, so the vertical distance changes sign: "drag Map
// 0 100" drags 100 pixels down.
void Drive::Drag(const ScriptLine& line) {
    _player.Drag(line.Target(0), Vec2(line.Number(1), -line.Number(2)));
}

void Drive::PressPoint(const ScriptLine& line) {
    const auto x = static_cast<float>(line.Number(0));
    const auto y = static_cast<float>(line.Number(1));
    // Turns a row counted from the top into one counted from the bottom: on a screen 1600 high,
    // 100 becomes 1500.
    _player.Press(Vec2(x, static_cast<float>(Screen::Height()) - y), line.Number(2));
}

void Drive::TypeText(const ScriptLine& line) {
    _player.Type(line.Text(0));
}

void Drive::Expect(const ScriptLine& line) {
    if (!IsVisible(line.Target(0)))
        throw ScriptError("it is not visible");
}

void Drive::ExpectNo(const ScriptLine& line) {
    if (const Ref<GameObject> found = ScreenReader().FindVisible(line.Target(0)))
        throw ScriptError(found->GetPath() + " is visible");
}

void Drive::Until(const ScriptLine& line) {
    if (!_player.WaitUntilPatiently([&] { return IsVisible(line.Target(0)); }, line.Number(1)))
        throw ScriptError("it did not become visible in time");
}

// With no screen open the name is "none", so a script can expect that as well.
void Drive::ExpectTop(const ScriptLine& line) {
    const Ref<UIModal> top = UIModalManager::Top();
    const std::string name = top ? top->GetName() : "none";
    if (name != line.Text(0))
        throw ScriptError(fmt::format("the screen on top is {}", name));
}

void Drive::ExpectWhole(const ScriptLine& line) {
    const ScreenReader reader;
    const Ref<GameObject> found = reader.FindVisible(line.Target(0));
    if (!found)
        throw ScriptError("it is not visible");
    const std::vector<std::string> faults = reader.LayoutFaults(found.Get());
    if (!faults.empty())
        throw ScriptError(fmt::format("{}", fmt::join(faults, "; ")));
}

// Only reports: faults found here do not fail the script, and without any it prints an empty
// array.
void Drive::PrintFaults(const ScriptLine&) {
    const ScreenReader reader;
    std::vector<std::string> faults = reader.LayoutFaults();
    std::ranges::move(reader.CoveredControls(), std::back_inserter(faults));
    Print(Json(faults));
}

void Drive::PrintInterface(const ScriptLine&) {
    Json list = Json::array();
    for (const ScreenElement& element : ScreenReader().Elements()) {
        const Rect& rect = element.rect;
        // Left, top, width and height. The top comes from the rectangle's upper edge: on a screen
        // 1600 high, one from 1500 to 1580 is printed with top 20 and height 80.
        const Vec4 box = glm::round(Vec4(rect.min.x, static_cast<float>(Screen::Height()) - rect.max.y, rect.Size()));
        list.push_back({{"path", element.object->GetPath()},
                        {"text", element.text},
                        {"rect", {Saturate(box.x), Saturate(box.y), Saturate(box.z), Saturate(box.w)}},
                        {"tappable", element.tappable}});
    }
    Print(list);
}

Renderer& Drive::GetRenderer() {
    if (!_window)
        _window = std::make_unique<Window>(Window::Mode::Offscreen);
    return _window->GetRenderer();
}

Bitmap Drive::Picture() {
    return GetRenderer().Capture();
}

void Drive::Shoot(const ScriptLine& line) {
    GetRenderer().SaveShot(line.Text(0));
}

void Drive::Watch(const ScriptLine& line) {
    _watch.Choose(line.Text(0));
}

bool Drive::SetScreenSize(const std::string& size) {
    constexpr int kLongestSide = 8192;
    int width = 0;
    int height = 0;
    char rest = 0;
    // Exactly two matches means that nothing follows the height, since "720x1600p" would fill the
    // third. Five digits at most keep the numbers from overflowing before the range is checked.
    if (std::sscanf(size.c_str(), "%5dx%5d%c", &width, &height, &rest) != 2 || std::min(width, height) < 1 ||
        std::max(width, height) > kLongestSide)
        return false;
    Screen::SetSize(width, height);
    return true;
}

void Drive::Resize(const ScriptLine& line) {
    if (!SetScreenSize(line.Text(0)))
        throw ScriptError("write the size as WIDTHxHEIGHT, like 720x1600");
}

void Drive::MoveClock(const ScriptLine& line) {
    // Counts from the clock's present reading, so "clock 2" and then "clock 3" move it five hours
    // in all.
    WallClock::Set(WallClock::Now() + TimeSpan::FromHours(line.Number(0)));
}

void Drive::Play(const ScriptLine& line) {
    _sensiblePlayer.Play(line.Number(0));
}

void Drive::Monkey(const ScriptLine& line) {
    for (int taps = Saturate(line.Number(0)); taps > 0 && !FrameLoop::IsQuitRequested(); --taps) {
        // The condition does the tapping: it is tried until a tap succeeds, and each success uses
        // up one of the count.
        if (!_player.WaitUntil([this] { return _player.TapAtRandom(_random); }, kMonkeyPatience))
            throw ScriptError("nothing can be tapped any more");
        _player.Wait(_random.Range(0.0f, kMonkeyLongestPause));
        RequireNoDebt();
    }
}

void Drive::PrintStats(const ScriptLine&) {
    // Speed is this time over the real time since the Drive was made, so 600 game seconds in 20
    // real ones give 30. Real time includes drawing and checks, which the frame timings leave out.
    const double gameSeconds = static_cast<double>(_frames) / ScriptedPlayer::kFramesPerSecond;
    const MasterData* save = LoadedSave();
    const std::vector<Rect> fighters = FieldCrowding::FighterBoxes();
    Print({{"frames", _frames},
           {"speed", ToThousandths(gameSeconds / SecondsSince(_began))},
           {"logic_p99_ms", Percentile99(_framesByMicroseconds, _frames) / 1000.0},
           {"objects", GameObject::LiveCount()},
           {"rss_mib", ToThousandths(ResidentMebibytes())},
           // Counted from 1, as the player sees it.
           {"stage", save ? save->HeigestState().Value() + 1 : 0},
           {"quest", save ? save->_questData.CurrentSequentialQuest.QuestID.Value() + 1 : 0},
           // Of the pairs of fighters in view, the share whose boxes on the screen mostly overlap.
           {"fighters", fighters.size()},
           {"crowding", ToThousandths(FieldCrowding::CrowdedShare(fighters))},
           // What the fight filled of the field between the controls, by screen size and mode, while watched.
           {"field", FieldChecks::FightShares()}});
}

void Drive::Kill(const ScriptLine&) {
    // Ends the process on the spot, with no destructors or exit handlers, so the game gets no
    // chance to tidy up or save on its way out. The rest of the script does not run.
    std::_Exit(EXIT_SUCCESS);
}

} // namespace fh
