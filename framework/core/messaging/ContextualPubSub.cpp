/*
 * Delivers messages to handlers by exact message type, over a global channel and one channel per
 * context object. A behaviour's subscriptions go through its own cache as well as the bus, so that
 * `UnsubscribeAll` can undo them later. Context channels appear on first lookup and go when their
 * last typed handler is removed, or in the delayed sweep after their object is destroyed.
 */
#include "framework/core/messaging/ContextualPubSub.h"

#include "engine/scene/Scenes.h"

namespace fh {
namespace {

constexpr int kFramesBeforeCleaning = 10;

const OnReset kReset([] { ContextualPubSub::Instance() = {}; });

template <class T>
void EraseLast(std::vector<T>& list, const T& item) {
    // `base()` of a reverse iterator points one past its element, hence the `next`. Removing A
    // from [A, B, A] leaves [A, B], so a handler added twice must be removed twice.
    if (const auto last = std::find(list.rbegin(), list.rend(), item); last != list.rend())
        list.erase(std::next(last).base());
}

} // namespace

void Subscriber::Remove(const AnyHandler& handler) {
    EraseLast(_subscribers, handler);
}

void Subscriber::SendMessage(Instance message, const void* address) const {
    // Iterates over a copy, since a handler may subscribe or unsubscribe while it runs. One
    // removed during delivery still gets this message.
    for (const AnyHandler& handler : std::vector(_subscribers))
        handler(message, address);
}

void Aggregator::Publish(std::type_index type, Instance message, const void* address) const {
    if (const auto found = _subscribers.find(type); found != _subscribers.end())
        found->second.SendMessage(message, address);
    _globalSubscribers.SendMessage(message, address);
}

void Aggregator::Unsubscribe(std::type_index type, const AnyHandler& subscriber) {
    const auto found = _subscribers.find(type);
    if (found == _subscribers.end())
        return;
    found->second.Remove(subscriber);
    // Empty entries must go from a context's channel, because `IsSubscribersNull` looks at the map
    // and not inside each entry.
    if (_autoRemoveNullSubscriber && found->second.IsSubscriberNull())
        _subscribers.erase(found);
}

ContextualPubSub& ContextualPubSub::Instance() {
    // The framework's one bus: publishers and subscribers in different scenes meet on it without knowing each other.
    static ContextualPubSub s_instance;
    return s_instance;
}

void ContextualPubSub::UnsubscribeAll(BusContext context) {
    // An empty context also counts as missing, so this overload warns and leaves the global
    // channel alone.
    if (const auto channel = IsUsable(context) ? GetAggregator(context) : nullptr) {
        channel->UnsubscribeAll();
        DeleteNullSubscriberContext(context);
    }
}

void ContextualPubSub::Start() {
    Scenes::Unloaded().Add(nullptr, [this](const std::string&) { CleanContext(); });
}

Task<> ContextualPubSub::CleanContext() {
    // Calls made while a sweep is waiting end here, so a burst of unloads leads to one sweep.
    if (std::exchange(isCleanInProgress, true))
        co_return;
    for (int frame = 0; frame < kFramesBeforeCleaning; ++frame)
        co_await NextFrame();
    // Walks a copy because `Remove` changes the map itself.
    for (const auto& [context, channel] : OrderedMap(_contextualAggregator)) {
        if (context.IsMissing())
            _contextualAggregator.Remove(context);
    }
    isCleanInProgress = false;
    Log::Debug("Context Cleaned : {}", AggregatorCount());
}

std::shared_ptr<Aggregator> ContextualPubSub::GetAggregator(BusContext context) {
    if (context.IsEmpty())
        return _globalAggregator;
    if (context.IsValue()) {
        Log::Error("Context Object cannot be value type, Event not subscribed");
        return nullptr;
    }
    // The reference points into the map, so assigning to it stores the new channel. Even a lookup
    // made only to unsubscribe creates one, which is why such callers follow with
    // `DeleteNullSubscriberContext`.
    std::shared_ptr<Aggregator>& channel = _contextualAggregator[context];
    if (!channel)
        channel = std::make_shared<Aggregator>(true);
    return channel;
}

void ContextualPubSub::DeleteNullSubscriberContext(BusContext context) {
    if (const auto* channel = _contextualAggregator.Find(context); channel && (*channel)->IsSubscribersNull())
        _contextualAggregator.Remove(context);
}

bool ContextualPubSub::IsUsable(BusContext context) {
    if (context.IsMissing())
        Log::Warning("context object is null, this action will be ignored");
    return !context.IsMissing();
}

void ContextualPubSub::Add(std::type_index type, const AnyHandler& subscriber, BusContext context) {
    if (const auto channel = GetAggregator(context))
        channel->Subscribe(type, subscriber);
}

void ContextualPubSub::Remove(std::type_index type, const AnyHandler& subscriber, BusContext context) {
    if (const auto channel = GetAggregator(context))
        channel->Unsubscribe(type, subscriber);
    DeleteNullSubscriberContext(context);
}

void ZORBehaviour::AddSubscriberCache(const SubscriberDelegateData& entry) {
    if (!_subscribers)
        _subscribers = std::make_shared<std::vector<SubscriberDelegateData>>();
    _subscribers->push_back(entry);
    ContextualPubSub::Instance().Add(entry.Type, entry.Event, entry.Context);
}

void ZORBehaviour::RemoveSubscriberCache(const SubscriberDelegateData& entry) {
    if (_subscribers)
        EraseLast(*_subscribers, entry);
    ContextualPubSub::Instance().Remove(entry.Type, entry.Event, entry.Context);
}

void ZORBehaviour::UnsubscribeAll() {
    // Passes a copy of the last entry: `RemoveSubscriberCache` erases the cached one and still
    // reads its argument afterwards for the bus.
    while (_subscribers && !_subscribers->empty())
        RemoveSubscriberCache(SubscriberDelegateData(_subscribers->back()));
}

} // namespace fh
