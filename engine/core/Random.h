#pragma once

#include <cstdint>

namespace fh {

/// A seeded generator that gives the same numbers on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : _state(seed) {}

    /// The generator of everything that can reach the save.
    static Random& Shared();
    /// For looks alone, so that a change to an effect does not change how a seed plays out.
    static Random& Cosmetic();
    static void Seed(std::uint64_t seed);

    std::uint64_t Next();
    /// From 0 up to, but not including, 1.
    float Value();
    /// From `min` up to, but not including, `max`; `min` when they are equal.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    std::uint64_t _state;
};

} // namespace fh
