#pragma once

#include "framework/core/messaging/ContextualPubSub.h"

namespace fh {

/// Marks a message class as an analytics event. Without a name, the event is named after the class.
struct AnalyticEventAttribute {
    std::string Name;
};

/// Marks a member of such a class as a parameter.
struct AnalyticEventParameterAttribute : AnalyticEventAttribute {};

/// Turns the marked messages of the bus into analytics events, which a subclass sends.
class AnalyticService : public ZORBehaviour {
public:
    /// None when the message has no marked member.
    using Parameters = std::optional<OrderedMap<std::string, AnyValue>>;

    void ZORAwake() override;
    void ZOROnDestroy() override;

    virtual Task<> Initialize();
    virtual void OnAnyEventPublished(Instance obj);
    virtual void TrackEvent(const std::string& eventName, const Parameters& parameters) = 0;
    virtual void TrackUserProperty(const std::string& propertyName, const std::string& propertyValue) = 0;

private:
    AnyHandler _listener{[this](Instance obj) { OnAnyEventPublished(obj); }};
};

} // namespace fh
