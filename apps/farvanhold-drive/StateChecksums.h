#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>

namespace fh {

/// Follows the game's state a second at a time, so that a replay that parts from its recording says when. At every
/// whole game second it takes a checksum of the save and of the live objects; a recording writes them beside its
/// script, and a script with such a file beside it is held to them as it plays.
class StateChecksums {
public:
    /// The file that goes with a script: the script's name, with `.sums` for its extension.
    static std::filesystem::path BesideScript(const std::filesystem::path& script);

    /// Writes the checksums to `file`. Throws when it cannot be written.
    void RecordTo(const std::filesystem::path& file);
    /// Holds the run to the checksums in `file`, when there is one. Throws when it cannot be read.
    void CompareWith(const std::filesystem::path& file);

    /// Called after each frame, counted from 1. Throws `ScriptError`, naming the second, at the first second whose
    /// checksum differs from the one compared with.
    void AfterFrame(long frame);

    /// What is summed up: the save as it would be written, and how many objects live.
    static std::uint64_t OfTheGame();

private:
    std::ofstream _record;
    std::map<long, std::uint64_t> _expected;
    bool _parted = false;
};

} // namespace fh
