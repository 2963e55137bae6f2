#pragma once

#include "apps/farvanhold-drive/FrameWatch.h"
#include "apps/farvanhold-drive/SensiblePlayer.h"
#include "apps/farvanhold-drive/StateChecksums.h"
#include "engine/core/Random.h"
#include "engine/script/ScriptedPlayer.h"

#include <chrono>
#include <iosfwd>
#include <map>
#include <memory>
#include <vector>

namespace fh {

class Renderer;
class ScriptLine;
class Window;

/// Runs the commands of a script against the loaded game.
class Drive {
public:
    explicit Drive(std::uint64_t seed);
    ~Drive();

    /// The commands and their arguments, for `--help`.
    static std::string Usage();
    /// Takes a size such as "540x960", in pixels; false for anything else.
    static bool SetScreenSize(const std::string& size);

    /// Runs to the script's end, or until the game asks to quit. Throws `ScriptError`, naming the line, at the first
    /// command that fails or during which an exception reaches the frame loop.
    void Run(std::istream& script, const std::string& scriptName);
    /// Checksums of the game's state, taken as the frames pass.
    StateChecksums& Checksums() { return _checksums; }

private:
    struct Command {
        std::string_view name;
        /// One word for each argument.
        std::string_view arguments;
        void (Drive::*run)(const ScriptLine& line);
    };

    static const std::vector<Command>& Commands();

    void Execute(const ScriptLine& line);
    void StepFrame();
    /// The window opens with the first picture.
    Renderer& GetRenderer();
    Bitmap Picture();

    void Wait(const ScriptLine& line);
    void Tap(const ScriptLine& line);
    void Hold(const ScriptLine& line);
    void Drag(const ScriptLine& line);
    /// What a recorded session does where no target's centre would serve: a press at a point, whatever is there.
    void PressPoint(const ScriptLine& line);
    void TypeText(const ScriptLine& line);
    void Expect(const ScriptLine& line);
    void ExpectNo(const ScriptLine& line);
    void Until(const ScriptLine& line);
    void ExpectTop(const ScriptLine& line);
    void ExpectWhole(const ScriptLine& line);
    void PrintFaults(const ScriptLine& line);
    void PrintInterface(const ScriptLine& line);
    void Shoot(const ScriptLine& line);
    void MoveClock(const ScriptLine& line);
    void Resize(const ScriptLine& line);
    void Play(const ScriptLine& line);
    void Monkey(const ScriptLine& line);
    void PrintStats(const ScriptLine& line);
    void Kill(const ScriptLine& line);
    void Watch(const ScriptLine& line);

    ScriptedPlayer _player;
    SensiblePlayer _sensiblePlayer{_player};
    /// Its own, so that the monkey's choices do not use up the game's luck.
    Random _random;
    /// Opened by the first shot.
    std::unique_ptr<Window> _window;
    FrameWatch _watch;
    StateChecksums _checksums;
    std::chrono::steady_clock::time_point _began = std::chrono::steady_clock::now();
    long _frames = 0;
    std::map<int, long> _framesByMicroseconds;
};

} // namespace fh
