#pragma once

#include "engine/core/Object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace fh {

/// Ends a task whose wait was cancelled, or that awaited a task of a destroyed owner. It is never logged.
class OperationCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was cancelled."; }
};

namespace detail {

/// What a task, its coroutine and those who wait for it share.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    ~TaskState();

    bool IsDone() const { return _done; }
    bool HasFailed() const { return static_cast<bool>(_error); }
    bool IsOrphaned() const { return _owner.IsGone(); }

    void Begin(std::coroutine_handle<> coroutine, Owner owner);
    /// Continues the coroutine, or abandons it when its owner is gone.
    void Resume();
    /// Destroys the suspended coroutine; those who wait for it are cancelled.
    void Abandon();
    void SetError(std::exception_ptr error) { _error = std::move(error); }
    void Finish();
    void RethrowIfFailed();
    void OnDone(std::function<void()> continuation);

    static void AbandonOrphans();
    static void AbandonAll();

private:
    std::coroutine_handle<> _coroutine;
    Owner _owner;
    std::exception_ptr _error;
    std::vector<std::function<void()>> _continuations;
    bool _done = false;
    bool _errorSeen = false;
};

template <class T>
struct TaskStateOf : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

/// The part of a promise that does not depend on the result.
struct PromiseBase {
    struct FinalAwaiter {
        std::shared_ptr<TaskState> state;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> coroutine) noexcept;
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {state}; }
    void unhandled_exception() { state->SetError(std::current_exception()); }

    template <class First, class... Rest>
    static Owner OwnerAmong(const First& first, const Rest&...) {
        if constexpr (std::is_base_of_v<Object, First>)
            return &first;
        else
            return nullptr;
    }
    static Owner OwnerAmong() { return nullptr; }

    std::shared_ptr<TaskState> state;
    Owner owner;
};

template <class T>
struct PromiseResult : PromiseBase {
    void return_value(T value) { static_cast<TaskStateOf<T>&>(*state).value.emplace(std::move(value)); }
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() {}
};

void ResumeWhenDone(TaskState& awaited, std::shared_ptr<TaskState> waiter);

} // namespace detail

/// A coroutine that starts at once and may be awaited, by any number of others, or dropped.
///
/// A member coroutine of an `Object` (or a function whose first parameter is an `Object&`) belongs to that object: it
/// goes on while the object is inactive and is never resumed once it is destroyed. Any other coroutine belongs to
/// nobody and must own its data. Take parameters by value, and never make a capturing lambda a coroutine.
/// A failure that nobody awaits is logged.
template <class T = void>
class Task {
public:
    struct promise_type : detail::PromiseResult<T> {
        template <class... Args>
        explicit promise_type(const Args&... args) {
            this->owner = detail::PromiseBase::OwnerAmong(args...);
        }

        Task get_return_object() {
            auto shared = std::make_shared<detail::TaskStateOf<T>>();
            this->state = shared;
            shared->Begin(std::coroutine_handle<promise_type>::from_promise(*this), this->owner);
            return Task(std::move(shared));
        }
    };

    /// A `Task<>` made this way has completed already.
    Task() = default;

    bool IsDone() const { return !_state || _state->IsDone(); }
    bool HasFailed() const { return _state && _state->HasFailed(); }

    /// The result of a task that is done; throws what it failed with.
    T Result() const {
        if (_state)
            _state->RethrowIfFailed();
        if constexpr (!std::is_void_v<T>) {
            if (!_state)
                throw std::bad_optional_access();
            return _state->value.value();
        }
    }

    /// Calls back when the task ends in any way, at once if it has, unless `owner` is gone by then.
    void OnDone(Owner owner, std::function<void()> callback) const {
        if (IsDone())
            return callback();
        _state->OnDone([owner, callback = std::move(callback)] {
            if (!owner.IsGone())
                callback();
        });
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        detail::ResumeWhenDone(*_state, waiter.promise().state);
    }
    T await_resume() const { return Result(); }

private:
    template <class>
    friend class TaskSource;

    explicit Task(std::shared_ptr<detail::TaskStateOf<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::TaskStateOf<T>> _state;
};

/// A task that is completed by hand. Copies share the task; only the first completion counts.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsDone() const { return _state->IsDone(); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        if (IsDone())
            return;
        _state->value.emplace(std::forward<Value>(value)...);
        _state->Finish();
    }

    void SetError(std::exception_ptr error) const {
        if (IsDone())
            return;
        _state->SetError(std::move(error));
        _state->Finish();
    }

private:
    std::shared_ptr<detail::TaskStateOf<T>> _state = std::make_shared<detail::TaskStateOf<T>>();
};

/// A task that has completed with `value`.
template <class T>
Task<T> Completed(T value) {
    TaskSource<T> source;
    source.SetResult(std::move(value));
    return source.GetTask();
}

/// Completes with 0 or 1, whichever task ends first. The other goes on by itself.
template <class A, class B>
Task<int> WhenAny(Task<A> first, Task<B> second) {
    TaskSource<int> winner;
    first.OnDone(nullptr, [winner] { winner.SetResult(0); });
    second.OnDone(nullptr, [winner] { winner.SetResult(1); });
    return winner.GetTask();
}

} // namespace fh
