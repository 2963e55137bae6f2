#pragma once

#include <cstdint>
#include <string_view>

namespace fh {

/// FNV-1a, 64 bits: a quick, stable hash of a text, the same on every machine and in every run.
constexpr std::uint64_t HashText(std::string_view text) {
    constexpr std::uint64_t kOffset = 0xcbf29ce484222325;
    constexpr std::uint64_t kPrime = 0x100000001b3;
    std::uint64_t hash = kOffset;
    for (const char letter : text)
        hash = (hash ^ static_cast<unsigned char>(letter)) * kPrime;
    return hash;
}

} // namespace fh
