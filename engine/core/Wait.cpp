/*
 * Suspends coroutines until a condition holds, and runs timers and posted callbacks. Schedule
 * queues a waiter under its phase; RunDue goes through that phase's queue, resumes those that are
 * due and, in the Update phase, fires the timers afterwards. Delays and timers compare against the
 * frame clock, so they progress only as Time::Advance is called. The mutex guards the posted
 * callbacks alone; the queues and timers have no lock.
 */
#include "engine/core/Wait.h"

#include "engine/core/Log.h"
#include "engine/core/Reset.h"

#include <mutex>

namespace fh {
namespace {

/// Absorbs the rounding in a sum of frame times, so that 60 frames of 1/60 s make a second.
constexpr double kTimeSlack = 1e-6;

// An empty `isOver` means due at the next run of the phase. A null `task` marks an entry that
// RunDue is to erase.
struct Waiter {
    std::shared_ptr<detail::TaskState> task;
    std::function<bool()> isOver;
    CancellationToken token;
};

struct Timer : Connection {
    std::function<void()> callback;
    Clock clock;
    double due;
    /// None for a timer that fires once.
    std::optional<double> period;
    long startFrame;
};

/// Deques, so that an entry stays in place while its continuation adds others.
std::array<std::deque<Waiter>, 3> waiters;
std::deque<std::shared_ptr<Timer>> timers;

std::mutex postedMutex;
std::vector<std::function<void()>> posted;

const OnReset kReset([] {
    waiters = {};
    timers.clear();
    const std::lock_guard lock(postedMutex);
    posted.clear();
});

bool HasPassed(double time, Clock clock) {
    return Time::Now(clock) + kTimeSlack >= time;
}

Wait DelayIn(WaitPhase phase, int milliseconds, Clock clock, CancellationToken token) {
    // Fixed when the wait is made, not when it is awaited: 1500 ms made at 2.0 s is due at 3.5 s.
    const double due = Time::Now(clock) + milliseconds / 1000.0;
    return {phase, [due, clock] { return HasPassed(due, clock); }, std::move(token)};
}

void ResumeIfDue(Waiter& waiter) {
    // These cases come before `isOver`, so the condition of an orphan, which may refer to its dead
    // owner, is not called. A cancelled waiter is resumed so that await_resume can throw inside
    // it.
    bool due = waiter.task->IsDone() || waiter.task->IsOrphaned() || waiter.token.IsCancelled() || !waiter.isOver;
    try {
        due = due || waiter.isOver();
    } catch (...) {
        Log::Exception(std::current_exception());
        return std::exchange(waiter.task, nullptr)->Abandon();
    }
    if (due)
        std::exchange(waiter.task, nullptr)->Resume();
}

void FireTimers() {
    // The count is taken first, so timers started by a callback wait for a later run.
    for (std::size_t index = 0, count = timers.size(); index < count; ++index) {
        Timer& timer = *timers[index];
        if (!timer.IsLive() || !HasPassed(timer.due, timer.clock) || timer.startFrame == Time::Frame())
            continue;
        // Counts from the last due time, not from now, so that late frames cause no drift. With a
        // period of 0.1 due at 0.1, a frame at 0.35 fires once and sets 0.2; the next frames catch
        // up one firing each.
        timer.due += timer.period.value_or(0);
        timer.disposed = !timer.period;
        Guarded(timer.callback);
    }
    std::erase_if(timers, [](const auto& timer) { return !timer->IsLive(); });
}

Subscription StartTimer(Owner owner, double seconds, std::optional<double> period, std::function<void()> callback,
                        Clock clock) {
    return Subscription(timers.emplace_back(std::make_shared<Timer>(
        Timer{{owner}, std::move(callback), clock, Time::Now(clock) + seconds, period, Time::Frame()})));
}

Task<> Await(Wait wait) {
    co_await wait;
}

} // namespace

CancellationToken CancellationSource::Token() {
    // The flag is made on first demand, and copies of the token share it.
    if (!_token._cancelled)
        _token._cancelled = std::make_shared<bool>(false);
    return _token;
}

void CancellationSource::Cancel() {
    *Token()._cancelled = true;
}

CancellationToken CancellationSource::Restart() {
    Cancel();
    // Earlier tokens keep the old, cancelled flag, while new ones get a fresh flag.
    _token = {};
    return Token();
}

Task<> Wait::AsTask() const {
    return Await(*this);
}

void Wait::await_resume() const {
    // Cancellation wins even when the condition has been met as well.
    if (_token.IsCancelled())
        throw OperationCancelled();
}

void Wait::Schedule(std::shared_ptr<detail::TaskState> waiter) {
    waiters.at(static_cast<std::size_t>(_phase)).push_back({std::move(waiter), _isOver, _token});
}

void Wait::RunDue(WaitPhase phase) {
    std::deque<Waiter>& queue = waiters.at(static_cast<std::size_t>(phase));
    // With the count fixed, a coroutine that waits again is queued for the next run. Otherwise a
    // loop on NextFixedStep would go round endlessly within one.
    for (std::size_t index = 0, count = queue.size(); index < count; ++index)
        ResumeIfDue(queue[index]);
    std::erase_if(queue, [](const Waiter& waiter) { return !waiter.task; });
    if (phase == WaitPhase::Update)
        FireTimers();
}

Wait Delay(int milliseconds, CancellationToken token) {
    return Delay(milliseconds, Clock::Game, std::move(token));
}

Wait Delay(int milliseconds, Clock clock, CancellationToken token) {
    return DelayIn(WaitPhase::Update, milliseconds, clock, std::move(token));
}

Wait FixedDelay(int milliseconds, CancellationToken token) {
    // Game time stands still between the fixed steps of one frame, so the delay ends in whole
    // frames.
    return DelayIn(WaitPhase::Fixed, milliseconds, Clock::Game, std::move(token));
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return {WaitPhase::Update, std::move(condition), std::move(token)};
}

Wait NextFrame(CancellationToken token) {
    // Compares frame numbers, so a wait made in frame 7 before Update runs still lasts until frame
    // 8.
    return WaitUntil([frame = Time::Frame()] { return Time::Frame() > frame; }, std::move(token));
}

Wait NextFixedStep(CancellationToken token) {
    return {WaitPhase::Fixed, nullptr, std::move(token)};
}

Wait EndOfFrame(CancellationToken token) {
    return {WaitPhase::EndOfFrame, nullptr, std::move(token)};
}

Subscription Every(Owner owner, double seconds, std::function<void()> callback, Clock clock) {
    return StartTimer(owner, seconds, seconds, std::move(callback), clock);
}

Subscription After(Owner owner, double seconds, std::function<void()> callback, Clock clock) {
    return StartTimer(owner, seconds, std::nullopt, std::move(callback), clock);
}

void PostToMainThread(std::function<void()> callback) {
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(callback));
}

void RunPostedCallbacks() {
    std::vector<std::function<void()>> callbacks;
    {
        const std::lock_guard lock(postedMutex);
        // Taken out under the lock but called without it, so a callback may post again without
        // deadlock; what it posts runs at the next call.
        callbacks.swap(posted);
    }
    for (const auto& callback : callbacks)
        Guarded(callback);
}

} // namespace fh
