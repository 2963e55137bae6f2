#include "engine/core/Reset.h"

#include <vector>

namespace fh {
namespace {

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

OnReset::OnReset(void (*reset)()) {
    Resets().push_back(reset);
}

void OnReset::RunAll() {
    // By index, since a reset may be the first to touch some other state.
    for (std::size_t index = 0; index < Resets().size(); ++index)
        Resets()[index]();
}

} // namespace fh
