#pragma once

#include "engine/core/Task.h"
#include "platform/net/Reply.h"

#include <chrono>
#include <thread>

namespace fh {

/// Runs blocking requests, one after the other, on a thread of its own, and hands the replies to the frame loop.
class RequestQueue {
public:
    /// Must own all it uses: it may outlive the queue.
    using Job = std::function<Reply()>;

    enum class Destination { ThisProcess, Network };

    /// On the frame clock.
    static constexpr double kTimeOutSeconds = 8;

    explicit RequestQueue(Destination destination);
    /// Gives what is queued a moment to finish, so that quitting does not lose an upload.
    ~RequestQueue();

    /// Completes on a later frame, always: with `Status::kNoAnswer` when the job throws or takes too long.
    Task<Reply> Send(Job job);

private:
    struct Shared;

    std::shared_ptr<Shared> _shared;
    /// How long a frame waits for a reply; never in a window.
    std::chrono::milliseconds _patience{0};
    std::thread _thread;
};

} // namespace fh
