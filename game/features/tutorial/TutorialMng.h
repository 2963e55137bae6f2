#pragma once

#include "framework/core/Singleton.h"

namespace fh {

/// Runs the tutorial's chapters, one at a time.
class TutorialMng : public Singleton<TutorialMng> {
public:
    /// Whether a chapter has started and not completed.
    bool IsActive() const;
};

} // namespace fh
