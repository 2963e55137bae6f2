#pragma once

#include "engine/core/Type.h"

namespace fh {

/// Marks a stored member that the game can do without.
struct MayBeNull {};

/// Throws `DataError` for the first cell or list entry within `value` that holds nothing, unless it may.
void RequireNoNulls(const Codec& codec, const void* value);

} // namespace fh
