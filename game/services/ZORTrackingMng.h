#pragma once

#include "framework/core/ZORBehaviour.h"

namespace fh {

class Analytics;

/// The names and values that go with an analytics event, in order: `{{"Stage", "12"}}`.
using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// A destination of analytics events.
class ITrackingPlugin {
public:
    virtual ~ITrackingPlugin() = default;

    virtual void SendEvent(const std::string& eventName, const EventParameters& pramaters) = 0;
    virtual void Init() = 0;
};

/// Passes the game's analytics events to every tracking plugin.
class ZORTrackingMng : public ZORBehaviour {
public:
    static void Describe(Type<ZORTrackingMng>& type);

    void SendEvent(const std::string& name, const EventParameters& paramaters = {});

    void OnDependenciesReady() override;

private:
    Ref<Analytics> _analytics;
    std::vector<std::unique_ptr<ITrackingPlugin>> _trackingPlugins;
};

} // namespace fh
