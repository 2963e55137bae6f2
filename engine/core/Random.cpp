/*
 * Produces repeatable random numbers from a 64-bit state that moves on with each draw. Two
 * process-wide generators advance independently, and one seed restarts both.
 */
#include "engine/core/Random.h"

#include <utility>

namespace fh {

Random& Random::Shared() {
    static Random generator;
    return generator;
}

Random& Random::Cosmetic() {
    static Random generator(1);
    return generator;
}

void Random::Seed(std::uint64_t seed) {
    // A temporary generator turns the one seed into two different starting states.
    Random seeds(seed);
    Shared() = Random(seeds.Next());
    Cosmetic() = Random(seeds.Next());
}

// SplitMix64.
std::uint64_t Random::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float Random::Value() {
    // A float holds 24 bits exactly, so the largest result stays below 1.
    constexpr int kFloatBits = 24;
    return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int Random::Range(int min, int max) {
    if (min == max)
        return min;
    if (min > max)
        std::swap(min, max);
    // Subtracted in 64 bits, since the span can exceed an int. Range(-2, 3) has span 5 and gives
    // -2 to 2.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

} // namespace fh
