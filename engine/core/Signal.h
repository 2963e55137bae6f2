#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <vector>

namespace fh {

/// The shared half of a subscription, a timer or anything else that can be called off.
struct Connection {
    Owner owner;
    bool disposed = false;

    bool IsLive() const { return !disposed && !owner.IsGone(); }
};

/// A token for ending a subscription early. Dropping it ends nothing: the subscription ends with its owner.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Connection> connection) : _connection(std::move(connection)) {}

    void Dispose();
    bool IsLive() const;

private:
    std::weak_ptr<Connection> _connection;
};

/// Holds one subscription and ends it when given another, or when destroyed. For views that are bound again.
class ScopedSubscription {
public:
    ScopedSubscription() = default;
    ScopedSubscription(Subscription subscription) : _subscription(std::move(subscription)) {}
    ScopedSubscription(ScopedSubscription&& other) noexcept = default;
    ScopedSubscription& operator=(ScopedSubscription&& other) noexcept;
    ~ScopedSubscription() { Dispose(); }

    void Dispose() { _subscription.Dispose(); }
    bool IsLive() const { return _subscription.IsLive(); }

private:
    Subscription _subscription;
};

namespace detail {

/// Listeners in subscription order. A delivery walks the list as it was when it began.
class ListenerList {
public:
    using Snapshot = std::shared_ptr<const std::vector<std::shared_ptr<Connection>>>;

    Subscription Add(std::shared_ptr<Connection> listener);
    void Clear() { _listeners.reset(); }
    int LiveCount() const;
    Snapshot Take() const { return _listeners; }

private:
    Snapshot _listeners;
};

} // namespace detail

/// A list of callbacks, called synchronously in the order they were added.
/// Listeners may add, dispose and clear during a delivery, and may destroy the signal.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(const Args&...)>;

    /// Calls `callback` until `owner` is destroyed or the result is disposed.
    Subscription Add(Owner owner, Callback callback) {
        return _listeners.Add(std::make_shared<Listener>(Listener{{owner}, std::move(callback)}));
    }

    /// Forgets every listener. A delivery under way still reaches those it began with.
    void Clear() { _listeners.Clear(); }
    int ListenerCount() const { return _listeners.LiveCount(); }

    void Invoke(const Args&... args) const {
        InvokeWhile([] { return true; }, args...);
    }

    template <class Condition>
    void InvokeWhile(Condition goOn, const Args&... args) const {
        const auto snapshot = _listeners.Take();
        if (!snapshot)
            return;
        for (const auto& listener : *snapshot) {
            if (listener->IsLive() && goOn())
                static_cast<Listener&>(*listener).callback(args...);
        }
    }

private:
    struct Listener : Connection {
        Callback callback;
    };

    detail::ListenerList _listeners;
};

} // namespace fh
