#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

namespace fh {

/// Lets a wait learn that it was called off. The default token is never cancelled.
class CancellationToken {
public:
    bool IsCancelled() const { return _cancelled && *_cancelled; }
    bool CanBeCancelled() const { return static_cast<bool>(_cancelled); }

private:
    friend class CancellationSource;

    std::shared_ptr<bool> _cancelled;
};

/// Hands out tokens and cancels them.
class CancellationSource {
public:
    CancellationToken Token();
    void Cancel();
    bool IsCancelled() const { return _token.IsCancelled(); }

    /// Cancels the tokens given so far and returns a fresh one, for work that replaces earlier work.
    CancellationToken Restart();

private:
    CancellationToken _token;
};

/// Where in the frame a wait is looked at.
enum class WaitPhase { Fixed, Update, EndOfFrame };

/// Something to `co_await` on the frame loop. Waits resume in the order they began, a wait that is already met does
/// not yield, and a cancelled one throws `OperationCancelled`.
class [[nodiscard]] Wait {
public:
    Wait(WaitPhase phase, std::function<bool()> isOver, CancellationToken token)
        : _phase(phase), _isOver(std::move(isOver)), _token(std::move(token)) {}

    /// The wait as a task of nobody's, for `WhenAny`.
    Task<> AsTask() const;

    bool await_ready() const { return _token.IsCancelled() || (_isOver && _isOver()); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Schedule(waiter.promise().state);
    }
    void await_resume() const;

    /// For the frame loop: resumes the waits and fires the timers of `phase` that are due.
    static void RunDue(WaitPhase phase);

private:
    void Schedule(std::shared_ptr<detail::TaskState> waiter);

    WaitPhase _phase;
    std::function<bool()> _isOver;
    CancellationToken _token;
};

Wait Delay(int milliseconds, CancellationToken token = {});
Wait Delay(int milliseconds, Clock clock, CancellationToken token = {});
/// As `Delay`, but resumes in a fixed step.
Wait FixedDelay(int milliseconds, CancellationToken token = {});
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Wait NextFrame(CancellationToken token = {});
Wait NextFixedStep(CancellationToken token = {});
/// After this frame's late steps and layout.
Wait EndOfFrame(CancellationToken token = {});

/// Calls back every `seconds`, first after one period, until `owner` is destroyed or the result is disposed.
Subscription Every(Owner owner, double seconds, std::function<void()> callback, Clock clock = Clock::Game);

/// Calls back once, after `seconds` and on a later frame.
Subscription After(Owner owner, double seconds, std::function<void()> callback, Clock clock = Clock::Game);

/// Runs `callback` on the main thread at the start of the next frame. Any thread may call this.
void PostToMainThread(std::function<void()> callback);

/// For the frame loop.
void RunPostedCallbacks();

} // namespace fh
