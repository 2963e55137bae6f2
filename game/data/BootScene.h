#pragma once

#include <string_view>

namespace fh::Boot {

/// The scene that sets up the profile and the cloud, and then loads the main scene. A restart loads it again.
inline constexpr std::string_view kScene = "Loading";

} // namespace fh::Boot
