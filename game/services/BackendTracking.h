/*
 * Declares the tracking plugin that hands events on to the analytics object passed to its
 * constructor.
 */
#pragma once

#include "game/services/ZORTrackingMng.h"

namespace fh {

class Analytics;

/// Passes events to the platform's analytics.
class BackendTracking : public ITrackingPlugin {
public:
    explicit BackendTracking(Analytics& analytics);

    void SendEvent(const std::string& eventName, const EventParameters& pramaters) override;
    void Init() override {}

    void OnTokenReceived(std::string_view token);
    void OnMessageReceived(std::string_view sender);

private:
    Ref<Analytics> _analytics;
    // True from construction, as Init does nothing: events pass without a call to it.
    bool _isInitDone = true;
};

} // namespace fh
