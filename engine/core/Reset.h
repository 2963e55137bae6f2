#pragma once

namespace fh {

/// Declared beside process-wide state: names the function that puts it back to how the process began.
/// `FrameLoop::Reset` runs them all once every object is destroyed, at quitting and between tests.
class OnReset {
public:
    explicit OnReset(void (*reset)());

    static void RunAll();
};

} // namespace fh
