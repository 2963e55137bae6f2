/*
 * Forwards named events with their parameters to the analytics object it was given, and writes a
 * log line for tokens and messages received.
 */
#include "game/services/BackendTracking.h"

#include "platform/device/Analytics.h"

namespace fh {

BackendTracking::BackendTracking(Analytics& analytics) : _analytics(&analytics) {}

void BackendTracking::SendEvent(const std::string& eventName, const EventParameters& pramaters) {
    if (!_isInitDone)
        return;
    Log::Debug("BackendTracking: send event - {}", eventName);
    _analytics->LogEvent(eventName, pramaters);
}

// Logs that a token came, but leaves the token itself out.
void BackendTracking::OnTokenReceived(std::string_view /*token*/) {
    Log::Debug("Received a registration token");
}

void BackendTracking::OnMessageReceived(std::string_view sender) {
    Log::Debug("Received a new message from: {}", sender);
}

} // namespace fh
