#include "game/services/BackendTracking.h"

#include "platform/device/Analytics.h"

namespace fh {

BackendTracking::BackendTracking(Analytics& analytics) : _analytics(&analytics) {}

void BackendTracking::SendEvent(const std::string& eventName, const EventParameters& pramaters) {
    if (!_isInitDone)
        return;
    Log::Info("BackendTracking: send event - {}", eventName);
    _analytics->LogEvent(eventName, pramaters);
}

void BackendTracking::OnTokenReceived(std::string_view /*token*/) {
    Log::Info("Received a registration token");
}

void BackendTracking::OnMessageReceived(std::string_view sender) {
    Log::Info("Received a new message from: {}", sender);
}

} // namespace fh
