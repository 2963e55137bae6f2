#pragma once

#include "engine/Engine.h"

namespace fh {

/// Pops `notice` up with "Success" or "Failed" in the first label below it.
void ShowAwakenNotice(GameObject& notice, bool isSuccess);

} // namespace fh
