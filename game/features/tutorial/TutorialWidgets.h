#pragma once

#include "engine/Engine.h"

namespace fh {

/// A control that fires again and again while it is held, which a lesson may point at. The screens provide it.
class HoldControl {
public:
    virtual Signal<>& OnHold() = 0;

protected:
    ~HoldControl() = default;
};

/// Where a lesson's words appear as they are spoken. The screens provide it.
class SpokenText {
public:
    /// Replaces any text that is still being written.
    virtual void StartTyping(std::string fullText) = 0;

protected:
    ~SpokenText() = default;
};

} // namespace fh
