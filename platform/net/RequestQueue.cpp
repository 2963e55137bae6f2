#include "platform/net/RequestQueue.h"

#include "engine/core/Wait.h"
#include "platform/Platform.h"

#include <condition_variable>
#include <csignal>
#include <future>
#include <mutex>

namespace fh {

namespace {

using namespace std::chrono_literals;

constexpr auto kClosingTime = 2s;
/// A headless run waits for its own store, so that every reply falls in the same frame each time.
constexpr auto kLockstep = 60s;
/// It also slows down for the network, or the time-out would pass before a server had any chance.
constexpr auto kHeadlessPace = 8ms;

Task<Reply> Receive(std::future<Reply> reply, std::chrono::milliseconds patience) {
    const double deadline = Time::Now(Clock::Real) + RequestQueue::kTimeOutSeconds;
    do {
        co_await NextFrame();
        if (reply.wait_for(patience) != std::future_status::ready)
            continue;
        try {
            co_return reply.get();
        } catch (const std::exception& error) {
            co_return Reply{Status::kNoAnswer, error.what()};
        }
    } while (Time::Now(Clock::Real) < deadline);
    co_return Reply{Status::kNoAnswer, "The request timed out"};
}

/// Leaves signals to the main thread, and turns a write to a closed connection into a plain error.
void BlockSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGPIPE, SIGINT, SIGTERM})
        sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

} // namespace

struct RequestQueue::Shared {
    void Work() {
        BlockSignals();
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return closing || !jobs.empty(); });
            if (jobs.empty())
                break;
            std::packaged_task<Reply()> job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
        finished = true;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::packaged_task<Reply()>> jobs;
    bool closing = false;
    bool finished = false;
};

RequestQueue::RequestQueue(Destination destination) : _shared(std::make_shared<Shared>()) {
    if (Platform::Options().headless)
        _patience = destination == Destination::ThisProcess ? kLockstep : kHeadlessPace;
    _thread = std::thread([shared = _shared] { shared->Work(); });
}

RequestQueue::~RequestQueue() {
    std::unique_lock lock(_shared->mutex);
    _shared->closing = true;
    _shared->changed.notify_all();
    const bool finished = _shared->changed.wait_for(lock, kClosingTime, [this] { return _shared->finished; });
    _shared->jobs.clear();
    lock.unlock();
    if (finished)
        _thread.join();
    else
        _thread.detach();
}

Task<Reply> RequestQueue::Send(Job job) {
    std::packaged_task<Reply()> task(std::move(job));
    std::future<Reply> reply = task.get_future();
    {
        const std::lock_guard lock(_shared->mutex);
        _shared->jobs.push_back(std::move(task));
    }
    _shared->changed.notify_all();
    return Receive(std::move(reply), _patience);
}

} // namespace fh
