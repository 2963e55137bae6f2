/*
 * Sends log lines to a sink or to standard error, and counts the exceptions reported. Settings,
 * sink, count and observers form one state behind one mutex. A reported exception is counted, then
 * written like any other line, then passed to the observers, all under that lock.
 */
#include "engine/core/Log.h"

#include "engine/core/Reset.h"
#include "engine/core/Task.h"

#include <cstdio>
#include <mutex>

namespace fh::Log {
namespace {

struct State {
    // Recursive because Record holds it while calling Write, which locks it again. Sinks and
    // observers also run with it held, so they can log from the same thread without a deadlock.
    std::recursive_mutex mutex;
    Sink sink;
    std::vector<std::function<void(std::string_view)>> observers;
    int exceptions = 0;
    bool enabled = true;
    bool verbose = false;
};

/// Never destroyed, so that destructors can log until the very end.
State& Shared() {
    static State& state = *new State;
    return state;
}

// The sink and the verbose flag are left as they are.
const OnReset kReset([] {
    const std::lock_guard lock(Shared().mutex);
    Shared().observers.clear();
    Shared().exceptions = 0;
    Shared().enabled = true;
});

void Record(std::string_view text) {
    const std::lock_guard lock(Shared().mutex);
    ++Shared().exceptions;
    Write(LogLevel::Exception, text);
    for (const auto& observer : Shared().observers)
        observer(text);
}

} // namespace

void Write(LogLevel level, std::string_view text) {
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    if (!state.enabled && level < LogLevel::Error)
        return;
    // Asked before the verbose test, so a sink gets `Debug` lines even when standard error would
    // not show them.
    if (state.sink)
        return state.sink(level, text);
    if (level == LogLevel::Debug && !state.verbose)
        return;
    // Indexed by the level's number, so the order must match that of `LogLevel`.
    constexpr std::array kPrefixes{"", "", "warning: ", "error: ", "exception: "};
    const std::string line = fmt::format("{}{}\n", kPrefixes.at(static_cast<std::size_t>(level)), text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Exception(std::exception_ptr error) {
    try {
        // Rethrowing gives access to what the pointer holds. Cancellations are caught first and
        // never reach the count.
        std::rethrow_exception(std::move(error));
    } catch (const OperationCancelled&) {
    } catch (const std::exception& exception) {
        Record(exception.what());
    } catch (...) {
        Record("an exception of unknown type");
    }
}

int ExceptionCount() {
    const std::lock_guard lock(Shared().mutex);
    return Shared().exceptions;
}

void SetEnabled(bool enabled) {
    const std::lock_guard lock(Shared().mutex);
    Shared().enabled = enabled;
}

void SetVerbose(bool verbose) {
    const std::lock_guard lock(Shared().mutex);
    Shared().verbose = verbose;
}

void SetSink(Sink sink) {
    const std::lock_guard lock(Shared().mutex);
    Shared().sink = std::move(sink);
}

void ObserveExceptions(std::function<void(std::string_view)> observer) {
    const std::lock_guard lock(Shared().mutex);
    Shared().observers.push_back(std::move(observer));
}

} // namespace fh::Log
