/*
 * Drives coroutines through a shared state that can outlive their frames. Begin records the handle
 * and a weak entry for the sweeps, and Resume continues the coroutine. It ends either through
 * FinalAwaiter or by Abandon, and both lead to Finish, which marks the state done before it runs
 * the continuations, so a resumed waiter finds the result ready.
 */
#include "engine/core/Task.h"

#include "engine/core/Log.h"

namespace fh::detail {
namespace {

/// Every coroutine that may be suspended. A suspended one keeps its own state alive through its promise.
std::vector<std::weak_ptr<TaskState>> begun;
std::uint64_t deathsAtLastSweep = 0;
std::size_t sizeAtLastSweep = 0;

} // namespace

TaskState::~TaskState() {
    if (_error && !_errorSeen)
        Log::Exception(_error);
}

void TaskState::Begin(std::coroutine_handle<> coroutine, Owner owner) {
    _coroutine = coroutine;
    _owner = owner;
    begun.push_back(weak_from_this());
}

void TaskState::Resume() {
    if (!_coroutine)
        return;
    if (IsOrphaned())
        return Abandon();
    const auto keepAlive = shared_from_this();
    _coroutine.resume();
}

void TaskState::Abandon() {
    if (!_coroutine)
        return;
    // Destroying the frame releases the promise's share of this state, which may be the last. The
    // handle is cleared beforehand, so a nested Resume or Abandon from a destructor in the frame
    // returns at once.
    const auto keepAlive = shared_from_this();
    std::exchange(_coroutine, nullptr).destroy();
    _error = std::make_exception_ptr(OperationCancelled());
    _errorSeen = true;
    Finish();
}

void TaskState::Finish() {
    const auto keepAlive = shared_from_this();
    _coroutine = nullptr;
    _done = true;
    for (const auto& continuation : std::exchange(_continuations, {}))
        Guarded(continuation);
}

void TaskState::RethrowIfFailed() {
    if (!_error)
        return;
    _errorSeen = true;
    std::rethrow_exception(_error);
}

void TaskState::OnDone(std::function<void()> continuation) {
    _continuations.push_back(std::move(continuation));
}

void TaskState::AbandonOrphans() {
    if (deathsAtLastSweep == Object::DeathCount() && sizeAtLastSweep == begun.size())
        return;
    // Taken before the loop, so that owners who die during the sweep cause another one at the next
    // call.
    deathsAtLastSweep = Object::DeathCount();
    // By index, since those who waited for an orphan go on, and may begin others.
    for (std::size_t index = 0; index < begun.size(); ++index) {
        if (const auto state = begun[index].lock(); state && state->IsOrphaned())
            state->Abandon();
    }
    std::erase_if(begun, [](const auto& entry) {
        const auto state = entry.lock();
        return !state || state->IsDone();
    });
    sizeAtLastSweep = begun.size();
}

void TaskState::AbandonAll() {
    for (const auto& entry : std::exchange(begun, {})) {
        if (const auto state = entry.lock()) {
            // Dropped before Abandon reaches Finish, which would otherwise resume the waiters
            // during the teardown.
            state->_continuations.clear();
            state->Abandon();
        }
    }
}

void PromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<> coroutine) noexcept {
    // This awaiter lies in the frame that is about to go.
    const auto finished = std::move(state);
    // Destroys the coroutine's parameters and promise before any waiter goes on.
    coroutine.destroy();
    finished->Finish();
}

void ResumeWhenDone(TaskState& awaited, std::shared_ptr<TaskState> waiter) {
    awaited.OnDone([waiter = std::move(waiter)] { waiter->Resume(); });
}

} // namespace fh::detail
