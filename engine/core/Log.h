#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

namespace fh {

/// `Debug` is the running commentary of the game, which standard error shows only when asked to.
enum class LogLevel { Debug, Info, Warning, Error, Exception };

/// The one log of the process. It goes to standard error unless a sink is set, which receives every level. Any thread
/// may write to it.
namespace Log {

using Sink = std::function<void(LogLevel, std::string_view)>;

void Write(LogLevel level, std::string_view text);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Records an exception that nobody handled. A cancellation is no fault and is passed over.
void Exception(std::exception_ptr error);

/// How many exceptions were recorded since the last engine reset.
int ExceptionCount();

/// While switched off, only errors and exceptions are written.
void SetEnabled(bool enabled);

/// Lets standard error show the `Debug` lines too. It outlasts engine resets, as a program's option does.
void SetVerbose(bool verbose);

/// Replaces the destination; an empty sink restores standard error.
void SetSink(Sink sink);

/// Also tells `observer` of each exception, for crash reports. Dropped by an engine reset.
void ObserveExceptions(std::function<void(std::string_view)> observer);

} // namespace Log

/// Runs a callback of the frame loop: what escapes it is logged, and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

} // namespace fh
