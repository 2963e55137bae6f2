#pragma once

#include <string>
#include <vector>

namespace fh {

/// Starts one of the desktop's helper programs, with no shell in between, and does not wait for it.
/// False when there is no such program, and in a headless run.
bool LaunchProgram(std::vector<std::string> command);

} // namespace fh
