#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace fh {

/// Runs one action when disposed, and only then: dropping it runs nothing. Copies share the action.
class DisposableAction {
public:
    DisposableAction() = default;
    explicit DisposableAction(std::function<void()> action)
        : DisposeAction(std::make_shared<std::function<void()>>(std::move(action))) {}

    /// True while there is an action to run.
    explicit operator bool() const { return DisposeAction && *DisposeAction; }

    void Dispose() const {
        if (*this)
            std::exchange(*DisposeAction, nullptr)();
    }

private:
    std::shared_ptr<std::function<void()>> DisposeAction;
};

} // namespace fh
