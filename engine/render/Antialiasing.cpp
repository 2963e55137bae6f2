/*
 * Holds the program's one choice of antialiasing, which starts as Msaa4, and finds a way by its
 * name in a small table.
 */
#include "engine/render/Antialiasing.h"

#include <array>
#include <utility>

namespace fh {
namespace {

constexpr std::array<std::pair<std::string_view, Antialiasing>, 4> kNames{{
    {"fxaa", Antialiasing::Fxaa},
    {"msaa2", Antialiasing::Msaa2},
    {"msaa4", Antialiasing::Msaa4},
    {"none", Antialiasing::None},
}};

Antialiasing chosen = Antialiasing::Msaa4;

} // namespace

void SetAntialiasing(Antialiasing way) {
    chosen = way;
}

Antialiasing GetAntialiasing() {
    return chosen;
}

// The spelling must match exactly, case included. An unknown name gives nullopt and leaves the
// current choice alone.
std::optional<Antialiasing> ParseAntialiasing(std::string_view name) {
    for (const auto& [each, way] : kNames) {
        if (each == name)
            return way;
    }
    return std::nullopt;
}

} // namespace fh
