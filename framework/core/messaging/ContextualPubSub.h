#pragma once

#include "framework/core/ZORBehaviour.h"
#include "framework/core/reflection/Member.h"

#include <typeindex>

namespace fh {

/// A handler of any message. Copies are the same handler, which is how it is named when unsubscribing.
class AnyHandler {
public:
    /// `address` points at the message as the type it was published under.
    using Function = std::function<void(Instance message, const void* address)>;

    explicit AnyHandler(std::function<void(Instance)> function)
        : AnyHandler(Function([function](Instance message, const void*) { function(message); })) {}

    void operator()(Instance message, const void* address) const { (*_function)(message, address); }
    bool operator==(const AnyHandler&) const = default;

protected:
    explicit AnyHandler(Function function) : _function(std::make_shared<Function>(std::move(function))) {}

private:
    std::shared_ptr<Function> _function;
};

/// A handler of one type of message.
template <class T>
class Handler : public AnyHandler {
public:
    explicit Handler(std::function<void(const T&)> function)
        : AnyHandler(
              Function([function](Instance, const void* address) { function(*static_cast<const T*>(address)); })) {}
};

/// The object that a channel belongs to. A number has no identity, and so can have no channel.
class BusContext {
public:
    BusContext(std::nullptr_t = nullptr) {}
    BusContext(const Object* object) : _handle(object ? object->GetHandle() : Handle{}) {}
    BusContext(double /*value*/) : _isValue(true) {}

    bool IsEmpty() const { return !_isValue && !_handle.IsSet(); }
    bool IsValue() const { return _isValue; }
    /// Empty or destroyed.
    bool IsMissing() const { return !_isValue && !_handle.IsAlive(); }
    std::string ToString() const { return fmt::format("context {}.{}", _handle.slot, _handle.generation); }

    bool operator==(const BusContext&) const = default;

private:
    Handle _handle;
    bool _isValue = false;
};

/// Handlers in the order they were added; one may occur several times.
class Subscriber {
public:
    void Add(AnyHandler handler) { _subscribers.push_back(std::move(handler)); }
    /// The last occurrence.
    void Remove(const AnyHandler& handler);
    void SendMessage(Instance message, const void* address) const;
    bool IsSubscriberNull() const { return _subscribers.empty(); }

private:
    std::vector<AnyHandler> _subscribers;
};

/// One channel of the bus.
class Aggregator {
public:
    explicit Aggregator(bool autoRemoveNullSubscriber) : _autoRemoveNullSubscriber(autoRemoveNullSubscriber) {}

    template <class T>
    static std::type_index GetMessageIdentifier() {
        return typeid(T);
    }

    void Publish(std::type_index type, Instance message, const void* address) const;
    void Subscribe(std::type_index type, AnyHandler subscriber) { _subscribers[type].Add(std::move(subscriber)); }
    void Unsubscribe(std::type_index type, const AnyHandler& subscriber);
    void Subscribe(AnyHandler subscriber) { _globalSubscribers.Add(std::move(subscriber)); }
    void Unsubscribe(const AnyHandler& subscriber) { _globalSubscribers.Remove(subscriber); }
    void UnsubscribeAll(std::type_index type) { _subscribers.erase(type); }
    /// The handlers of any message stay.
    void UnsubscribeAll() { _subscribers.clear(); }
    bool IsSubscribersNull() const { return _subscribers.empty(); }

private:
    bool _autoRemoveNullSubscriber;
    std::map<std::type_index, Subscriber> _subscribers;
    Subscriber _globalSubscribers;
};

/// The framework's message bus: one global channel, and one for each context object.
class ContextualPubSub {
public:
    static ContextualPubSub& Instance();

    template <class T>
    void Publish(const T& message) {
        _globalAggregator->Publish(typeid(T), &message, &message);
    }
    /// To that context's channel alone.
    template <class T>
    void Publish(const T& message, BusContext context) {
        if (const auto* channel = IsUsable(context) ? _contextualAggregator.Find(context) : nullptr)
            std::shared_ptr(*channel)->Publish(typeid(T), &message, &message);
    }

    template <class T>
    void Subscribe(const Handler<T>& subscriber) {
        _globalAggregator->Subscribe(typeid(T), subscriber);
    }
    template <class T>
    void Subscribe(const Handler<T>& subscriber, BusContext context) {
        if (IsUsable(context))
            Add(typeid(T), subscriber, context);
    }
    void Subscribe(const AnyHandler& subscriber) { _globalAggregator->Subscribe(subscriber); }

    template <class T>
    void Unsubscribe(const Handler<T>& subscriber) {
        _globalAggregator->Unsubscribe(typeid(T), subscriber);
    }
    template <class T>
    void Unsubscribe(const Handler<T>& subscriber, BusContext context) {
        if (IsUsable(context))
            Remove(typeid(T), subscriber, context);
    }
    void Unsubscribe(const AnyHandler& subscriber) { _globalAggregator->Unsubscribe(subscriber); }

    void UnsubscribeAll() { _globalAggregator->UnsubscribeAll(); }
    void UnsubscribeAll(BusContext context);
    /// An empty context means the global channel.
    template <class T>
    void UnsubscribeAll(BusContext context) {
        if (const auto channel = GetAggregator(context))
            channel->UnsubscribeAll(typeid(T));
        DeleteNullSubscriberContext(context);
    }

    /// Has `CleanContext` run whenever a scene is unloaded.
    void Start();
    /// Drops the channels of destroyed contexts, ten frames from now.
    Task<> CleanContext();
    std::shared_ptr<Aggregator> GetAggregator(BusContext context);
    void DeleteNullSubscriberContext(BusContext context);
    int AggregatorCount() const { return _contextualAggregator.Count(); }

private:
    friend class ZORBehaviour;

    static bool IsUsable(BusContext context);
    void Add(std::type_index type, const AnyHandler& subscriber, BusContext context);
    void Remove(std::type_index type, const AnyHandler& subscriber, BusContext context);

    std::shared_ptr<Aggregator> _globalAggregator = std::make_shared<Aggregator>(false);
    OrderedMap<BusContext, std::shared_ptr<Aggregator>> _contextualAggregator;
    bool isCleanInProgress = false;
};

/// One of a behaviour's subscriptions.
struct SubscriberDelegateData {
    std::type_index Type;
    AnyHandler Event;
    BusContext Context;

    bool operator==(const SubscriberDelegateData&) const = default;
};

template <class T>
void ZORBehaviour::Publish(const T& obj) {
    ContextualPubSub::Instance().Publish(obj);
}

template <class T>
void ZORBehaviour::Publish(const T& obj, const BusContext& context) {
    ContextualPubSub::Instance().Publish(obj, context);
}

template <class T>
void ZORBehaviour::Subscribe(const Handler<T>& subscriber) {
    AddSubscriberCache({typeid(T), subscriber, nullptr});
}

template <class T>
void ZORBehaviour::Subscribe(const Handler<T>& subscriber, const BusContext& context) {
    if (context.IsMissing())
        return Log::Debug("Can't Subscribe, your context was Null or Destroyed");
    Log::Debug("{}", context.ToString());
    AddSubscriberCache({typeid(T), subscriber, context});
}

template <class T>
void ZORBehaviour::Unsubscribe(const Handler<T>& subscriber) {
    RemoveSubscriberCache({typeid(T), subscriber, nullptr});
}

template <class T>
void ZORBehaviour::Unsubscribe(const Handler<T>& subscriber, const BusContext& context) {
    if (context.IsMissing())
        return Log::Debug("Can't Unsubscribe, your context was Null or Destroyed");
    RemoveSubscriberCache({typeid(T), subscriber, context});
}

} // namespace fh
