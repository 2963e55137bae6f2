/*
 * Declares the trace types and a stateless listener for them, whose methods are const and keep
 * nothing between calls.
 */
#pragma once

#include <string_view>

namespace fh {

enum class TraceEventType { Critical, Error, Warning, Information, Verbose };

/// Routes diagnostic traces to the log.
class OvraTraceListener {
public:
    static constexpr std::string_view Name = "OvraTraceListener";

    void Write(std::string_view message) const;
    // The same as Write: no line end is added here.
    void WriteLine(std::string_view message) const { Write(message); }
    void TraceData(std::string_view source, TraceEventType type, int id, std::string_view data) const;
    void TraceEvent(std::string_view source, TraceEventType type, int id, std::string_view message) const;
};

} // namespace fh
