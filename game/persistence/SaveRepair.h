#pragma once

#include "engine/core/Type.h"

#include <climits>
#include <string>
#include <vector>

namespace fh {

class MasterData;

/// The range of a stored number, or of a table's numbered keys.
struct StoredRange {
    /// The keys and indexes that lead to it, "*" for any key of a table or any entry of a list: "_heroData/_star".
    std::string pattern;
    int lowest = 0;
    int highest = INT_MAX;
};

/// Brings every number that a save document holds into the range the game can play with. A document holds its
/// numbers in the right type but may hold any value: a stage of -5, a class of 99 or a star of 1000 would each stop a
/// battle or overflow. Each number is checked once, as the document is read.
///
/// A number outside its range becomes the nearest number within it; an enumeration outside its declared values takes
/// its default; a table entry whose key is neither is dropped, so that the default takes its place. Each repair is
/// logged with the number's keys.
class SaveRepair {
public:
    /// The ranges of this game, with those that follow a table taken from the content as it is now.
    static SaveRepair OfTheGame();
    /// `count` is the range of every number that `ranges` does not name.
    explicit SaveRepair(std::vector<StoredRange> ranges, StoredRange count = {"", 0, kMostCount})
        : _ranges(std::move(ranges)), _count(std::move(count)) {}

    /// Repairs `data` in place and tells how many numbers it changed.
    int Repair(MasterData& data) const;
    /// The same for any described value.
    int Repair(const Codec& codec, void* value) const;

    /// The first range whose pattern matches `path` (its keys with "*" for those of tables and lists); any other stored
    /// number is a count, from 0 up.
    const StoredRange& RangeOf(std::string_view path) const;
    const std::vector<StoredRange>& Ranges() const { return _ranges; }

    /// Far above what a lifetime of play reaches, far enough below the end of an int that adding to it cannot overflow.
    static constexpr int kMostCount = 1'000'000'000;

private:
    std::vector<StoredRange> _ranges;
    StoredRange _count;
};

} // namespace fh
