#pragma once

#include "engine/ui/Bitmap.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fh {

/// What a check of one frame is given.
struct WatchedFrame {
    /// The frame as drawn; only for the checks that need a picture.
    const Bitmap* picture = nullptr;
    /// The world is giving way to another: a mode's curtain or a fade shows.
    bool changing = false;
};

/// One thing a player would call a fault, looked for in a single frame.
struct FrameCheck {
    std::string_view name;
    bool needsPicture = false;
    /// The faults found in the frame, each naming what it is about; none when the frame is fine.
    std::vector<std::string> (*find)(const WatchedFrame& frame) = nullptr;
};

/// Every check that a script can ask the drive to keep, in the order they run.
const std::vector<FrameCheck>& FrameChecks();

/// Keeps the checks a script chose through whatever the script does: once a game second, and every tenth of a second
/// while the world gives way to another.
class FrameWatch {
public:
    static constexpr double kUsualInterval = 1.0;
    static constexpr double kChangingInterval = 0.1;

    /// `names` is a comma-separated list of checks, `all` or `none`. Throws `ScriptError` for a name it does not know.
    void Choose(std::string_view names);
    bool IsOn() const { return !_checks.empty(); }

    /// Called after every frame of `step` game seconds; `draw` draws the frame when a check needs its picture.
    /// Throws `ScriptError` with the first fault found and the game second it was seen at.
    void AfterFrame(double step, const std::function<Bitmap()>& draw);

private:
    std::vector<const FrameCheck*> _checks;
    double _gameSeconds = 0;
    double _sinceLook = 0;
};

} // namespace fh
