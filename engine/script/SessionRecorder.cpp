#include "engine/script/SessionRecorder.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/script/ScreenReader.h"
#include "engine/script/ScriptedPlayer.h"
#include "engine/ui/Screen.h"

#include <fmt/format.h>

namespace fh {

namespace {

// How the drive plays each gesture, in frames; see `ScriptedPlayer`.
constexpr int kTapFrames = 3;
constexpr int kShortestHoldFrames = 2;
constexpr int kDragFrames = 37;
constexpr int kTypeFrames = 1;
/// Canvas units that a press may wander and still be a tap.
constexpr float kDragThreshold = 22;

double Now() {
    return Time::Now(Clock::Real);
}

int FramesIn(double seconds) {
    return Saturate<int>(std::round(seconds * ScriptedPlayer::kFramesPerSecond));
}

/// A word the drive reads back whole.
std::string Quoted(std::string_view text, char quote) {
    std::string quoted(1, quote);
    for (const char letter : text) {
        if (letter == '\n')
            quoted += "\\n";
        else if (letter == '\b')
            quoted += "\\b";
        else
            quoted += letter == '\\' || letter == quote ? std::string{'\\', letter} : std::string(1, letter);
    }
    return quoted + quote;
}

std::string TargetWord(const std::string& path) {
    return path.find_first_of(" \t'\"#") == std::string::npos ? path : Quoted(path, '\'');
}

} // namespace

SessionRecorder::SessionRecorder(const std::filesystem::path& file) : _script(file), _free(Now()) {
    if (!_script)
        throw std::runtime_error(fmt::format("{} cannot be written", file.string()));
    _script << fmt::format("# A session recorded at {}x{}; play it with farvanhold-drive --size {}x{}.\n",
                           Screen::Width(), Screen::Height(), Screen::Width(), Screen::Height());
    _script.flush();
    EventSystem::Listen([this](const InputCall& call) { Hear(call); });
}

SessionRecorder::~SessionRecorder() {
    EventSystem::Listen({});
    WriteTyped();
    WaitUntil(Now());
}

void SessionRecorder::Hear(const InputCall& call) {
    using enum InputCall::Kind;
    switch (call.kind) {
    case Down:
        return Begin(call.position);
    case Move:
        if (_press && glm::distance(Screen::ToCanvas(call.position), Screen::ToCanvas(_press->from)) > kDragThreshold)
            _press->wandered = true;
        return;
    case Up:
        return Finish(call.position);
    case Cancel:
        _press.reset();
        return;
    case Wheel:
        return;
    case Text:
        return AddText(call.text);
    case Key:
        if (call.key == EditKey::Backspace || call.key == EditKey::Enter)
            AddText(call.key == EditKey::Backspace ? "\b" : "\n");
        return;
    }
}

void SessionRecorder::Begin(Vec2 position) {
    WriteTyped();
    // What takes the press, or else what was hit: the ground of a list that is dragged takes no presses.
    const Ref<GameObject> hit = EventSystem::Raycast(position);
    const Ref<GameObject> taker = EventSystem::PressTarget(hit);
    const Ref<GameObject> target = taker ? taker : hit;
    if (!target) {
        _press.reset();
        return;
    }
    // A press by name goes to the target's centre: it must reach the same object there.
    const std::string path = target->GetPath();
    const ScreenReader screen;
    const std::vector<Ref<GameObject>> named = screen.Matches(path);
    // With nothing to take the press, the centre must hit the very object: a panel's centre is often another's.
    const Ref<GameObject> atCentre = EventSystem::Raycast(ScreenReader::CenterOf(*target));
    const bool reached = taker ? EventSystem::PressTarget(atCentre) == taker : atCentre == hit;
    const bool byName = named.size() == 1 && named.front() == target && screen.Obstacle(*target).empty() && reached;
    _press = Press{Now(), position, path, byName};
}

void SessionRecorder::Finish(Vec2 position) {
    if (!_press)
        return;
    const Press press = *std::exchange(_press, std::nullopt);
    const std::string target = TargetWord(press.target);
    if (press.wandered || glm::distance(Screen::ToCanvas(position), Screen::ToCanvas(press.from)) > kDragThreshold) {
        // Screen points are y up; the drive's distances are y down.
        const Vec2 distance = position - press.from;
        return Write(press.start, fmt::format("drag {} {:g} {:g}", target, distance.x, -distance.y), kDragFrames);
    }
    const double seconds = Now() - press.start;
    const int frames = std::max(FramesIn(seconds), kShortestHoldFrames) + 1;
    if (!press.byName) {
        // From the top left, as the drive's points are.
        const Vec2 point(press.from.x, static_cast<float>(Screen::Height()) - press.from.y);
        return Write(press.start, fmt::format("press {:g} {:g} {:.4f}", point.x, point.y, seconds), frames);
    }
    if (frames == kTapFrames)
        return Write(press.start, "tap " + target, kTapFrames);
    Write(press.start, fmt::format("hold {} {:.4f}", target, seconds), frames);
}

void SessionRecorder::AddText(std::string text) {
    if (_typed.empty())
        _typedAt = Now();
    else if (FramesIn(Now() - _typedAt) > 0)
        WriteTyped();
    if (_typed.empty())
        _typedAt = Now();
    _typed += text;
}

void SessionRecorder::WriteTyped() {
    if (_typed.empty())
        return;
    Write(_typedAt, "type " + Quoted(std::exchange(_typed, {}), '"'), kTypeFrames);
}

void SessionRecorder::WaitUntil(double start) {
    if (FramesIn(start - _free) > 0)
        _script << fmt::format("wait {:.4f}\n", start - _free);
    _script.flush();
}

void SessionRecorder::Write(double start, const std::string& command, int frames) {
    WaitUntil(start);
    _script << command << '\n';
    _script.flush();
    _free = std::max(start, _free) + static_cast<double>(frames) / ScriptedPlayer::kFramesPerSecond;
}

} // namespace fh
