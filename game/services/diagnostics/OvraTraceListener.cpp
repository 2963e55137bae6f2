/*
 * Turns trace calls into log lines, with the trace type choosing the log level. TraceEvent passes
 * through TraceData, which adds the source and id, while Write logs the bare message at debug
 * level.
 */
#include "game/services/diagnostics/OvraTraceListener.h"

#include "engine/core/Log.h"

namespace fh {

namespace {

LogLevel LevelOf(TraceEventType type) {
    if (type == TraceEventType::Critical || type == TraceEventType::Error)
        return LogLevel::Error;
    // Information and Verbose both end up at debug level.
    return type == TraceEventType::Warning ? LogLevel::Warning : LogLevel::Debug;
}

} // namespace

void OvraTraceListener::Write(std::string_view message) const {
    Log::Write(LogLevel::Debug, message);
}

void OvraTraceListener::TraceData(std::string_view source, TraceEventType type, int id, std::string_view data) const {
    Log::Write(LevelOf(type), fmt::format("[<b>{}</b> {}]: {}", source, id, data));
}

void OvraTraceListener::TraceEvent(std::string_view source, TraceEventType type, int id,
                                   std::string_view message) const {
    // Verbose messages go out plain; the other types are wrapped in a silver colour tag first.
    if (type == TraceEventType::Verbose)
        return TraceData(source, type, id, message);
    TraceData(source, type, id, fmt::format("<color=silver>{}</color>", message));
}

} // namespace fh
