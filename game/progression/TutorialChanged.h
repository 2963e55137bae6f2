#pragma once

namespace fh {

/// A chapter of the tutorial has started or was completed.
struct TutorialChanged {
    bool _isStart = false;
};

} // namespace fh
