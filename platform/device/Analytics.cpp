/*
 * Appends events and crash reports to one file through a shared path: a helper builds the record,
 * another turns it into a line, and Append writes it. The mutex covers the size check, the
 * trimming and the write, so that records from several threads cannot mix.
 */
#include "platform/device/Analytics.h"

#include "engine/core/DateTime.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "platform/storage/Files.h"

#include <nlohmann/json.hpp>

namespace fh {

namespace {

constexpr std::size_t kLongestReport = 2000;

Json NewRecord(std::string_view kind, std::string_view text) {
    return {{"time", WallClock::Now().ToString()}, {kind, text}};
}

std::string LineOf(const Json& record) {
    // Invalid UTF-8 is replaced, where the default handler would throw; that includes a character
    // split when a crash text is cut to length.
    return record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace

std::shared_ptr<Analytics> Analytics::CreateDefault() {
    return std::make_shared<Analytics>(Platform::Get<Files>());
}

void Analytics::LogEvent(std::string_view name, const Parameters& parameters) {
    Json record = NewRecord("event", name);
    for (const auto& [key, value] : parameters)
        record["parameters"][key] = value;
    Append(LineOf(record));
}

void Analytics::ReportUncaughtExceptions() {
    if (std::exchange(_reportsExceptions, true))
        return;
    // Holds a weak pointer, as the observer may outlive the object. A shared_ptr must already own
    // it here.
    Log::ObserveExceptions([weak = weak_from_this()](std::string_view what) {
        Json record = NewRecord("crash", what.substr(0, kLongestReport));
        record["fatal"] = true;
        if (const auto analytics = weak.lock())
            analytics->Append(LineOf(record));
    });
}

void Analytics::Append(const std::string& line) {
    const std::lock_guard lock(_mutex);
    try {
        if (_files.Size(kFileName) + line.size() > kLargestFile) {
            const std::string old = _files.Read(kFileName).value_or("");
            // With 262,100 bytes the search starts at 131,028, and the text after the next line
            // break is kept, so no half record leads the file.
            const std::size_t cut = old.find('\n', old.size() - std::min(old.size(), kLargestFile / 2));
            _files.Write(kFileName, cut == std::string::npos ? "" : old.substr(cut + 1));
        }
        _files.Append(kFileName, line);
    } catch (const FileError& error) {
        Log::Warning("An analytics record was dropped: {}", error.what());
    }
}

} // namespace fh
