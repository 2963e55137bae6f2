#pragma once

#include "engine/core/Reset.h"
#include "engine/core/Signal.h"

namespace fh {

/// Carries messages, by their exact type, to everybody who subscribed; delivery is synchronous.
class Broker {
public:
    template <class Message>
    static void Publish(const Message& message) {
        Channel<Message>().Invoke(message);
    }

    template <class Message>
    static Subscription Subscribe(Owner owner, typename Signal<Message>::Callback callback) {
        return Channel<Message>().Add(owner, std::move(callback));
    }

private:
    template <class Message>
    static Signal<Message>& Channel() {
        // One channel per message type for the process: the subsystems that publish and watch it need not know each
        // other.
        static Signal<Message> channel;
        static const OnReset reset([] { channel.Clear(); });
        return channel;
    }
};

} // namespace fh
