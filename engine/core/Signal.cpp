/*
 * Ends subscriptions and keeps the list of listeners. Disposing only marks the shared connection;
 * deliveries and counts skip it from then on, and the next addition leaves it out of the new list.
 */
#include "engine/core/Signal.h"

#include <algorithm>

namespace fh {

void Subscription::Dispose() {
    // The connection may already be gone, and then there is nothing to mark.
    if (const auto connection = _connection.lock())
        connection->disposed = true;
    _connection.reset();
}

bool Subscription::IsLive() const {
    const auto connection = _connection.lock();
    return connection && connection->IsLive();
}

ScopedSubscription& ScopedSubscription::operator=(ScopedSubscription&& other) noexcept {
    if (this != &other) {
        // Overwriting a token ends nothing, so the old subscription must be disposed first. The
        // check above keeps a self-assignment from ending its own.
        Dispose();
        _subscription = std::move(other._subscription);
    }
    return *this;
}

namespace detail {

Subscription ListenerList::Add(std::shared_ptr<Connection> listener) {
    // A new list leaves any delivery under way undisturbed, and is the moment to drop those who have gone.
    auto listeners = std::make_shared<std::vector<std::shared_ptr<Connection>>>();
    if (_listeners) {
        listeners->reserve(_listeners->size() + 1);
        std::copy_if(_listeners->begin(), _listeners->end(), std::back_inserter(*listeners),
                     [](const auto& other) { return other->IsLive(); });
    }
    listeners->push_back(listener);
    _listeners = std::move(listeners);
    // The token refers to the listener weakly, so keeping it does not keep the callback alive.
    return Subscription(listener);
}

int ListenerList::LiveCount() const {
    if (!_listeners)
        return 0;
    return static_cast<int>(
        std::count_if(_listeners->begin(), _listeners->end(), [](const auto& listener) { return listener->IsLive(); }));
}

} // namespace detail
} // namespace fh
