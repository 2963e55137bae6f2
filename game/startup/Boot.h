#pragma once

#include "game/data/BootScene.h"

#include <string_view>

namespace fh {

/// How the game begins.
namespace Boot {

inline constexpr std::string_view kIntroScene = "Intro";
/// The preference that is 1 once the intro has played or was skipped.
inline constexpr std::string_view kHasIntroKey = "HasIntro";

/// Loads the first scene: the intro on a first start, otherwise the boot scene. Call it after `Platform::SetUp`.
void Start();

} // namespace Boot

} // namespace fh
