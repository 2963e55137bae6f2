#pragma once

#include "engine/ui/EventSystem.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace fh {

/// Writes what a player does as a script for the drive: taps, holds and drags on the objects the presses reach, the
/// typing, and the waits between, so that a session can be played again. Each line is written as soon as it is known,
/// so a crash keeps the script up to it.
///
/// Each command starts when its gesture started; a wait makes up the time from the end of the command before, as the
/// drive plays it. A session played by the drive at its fixed step is thus recorded exactly.
class SessionRecorder {
public:
    /// Starts listening to the input. Throws when the file cannot be written.
    explicit SessionRecorder(const std::filesystem::path& file);
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

private:
    struct Press {
        double start = 0;
        Vec2 from{0};
        /// The object the drive is to press: the press's target, named by its path.
        std::string target;
        /// Whether a press at the target's centre does the same; else the point itself is pressed.
        bool byName = true;
        bool wandered = false;
    };

    void Hear(const InputCall& call);
    void Begin(Vec2 position);
    void Finish(Vec2 position);
    void AddText(std::string text);
    void WriteTyped();
    void WaitUntil(double start);
    /// Writes `command`, which the drive takes `frames` to play, after the wait that leads up to `start`.
    void Write(double start, const std::string& command, int frames);

    std::ofstream _script;
    /// Real game time at which the drive is done with the last command written.
    double _free = 0;
    std::optional<Press> _press;
    std::string _typed;
    double _typedAt = 0;
};

} // namespace fh
