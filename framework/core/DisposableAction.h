#pragma once

#include <functional>
#include <memory>

namespace fh {

/// Runs one action when disposed, and only then: dropping it undisposed logs a leak. Copies share the action.
class DisposableAction {
public:
    DisposableAction() = default;
    explicit DisposableAction(std::function<void()> action);

    /// True while there is an action to run.
    explicit operator bool() const { return DisposeAction && *DisposeAction; }

    void Dispose() const;

private:
    std::shared_ptr<std::function<void()>> DisposeAction;
};

} // namespace fh
