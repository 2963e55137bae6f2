/*
 * Wraps an action in shared storage, so the first copy to be disposed runs it and empties it for
 * the rest.
 */
#include "framework/core/DisposableAction.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"

namespace fh {

DisposableAction::DisposableAction(std::function<void()> action)
    : DisposeAction(new std::function<void()>(std::move(action)), [](std::function<void()>* left) {
          if (*left)
              Log::Error("Leaked Disposable Action: ${}", TypeInfo::NameOf(left->target_type()));
          delete left;
      }) {}

void DisposableAction::Dispose() const {
    // The action is taken out before it runs, so a nested Dispose does nothing.
    if (*this)
        std::exchange(*DisposeAction, nullptr)();
}

} // namespace fh
