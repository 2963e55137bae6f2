#pragma once

#include "game/services/ZORTrackingMng.h"

namespace fh {

/// Passes events to the platform's analytics.
class BackendTracking : public ITrackingPlugin {
public:
    void SendEvent(const std::string& eventName, const EventParameters& pramaters) override;
    void Init() override {}

    void OnTokenReceived(std::string_view token);
    void OnMessageReceived(std::string_view sender);

private:
    bool _isInitDone = true;
};

} // namespace fh
