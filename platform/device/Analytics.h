#pragma once

#include "platform/Platform.h"

#include <mutex>
#include <vector>

namespace fh {

class Files;

/// Keeps events and crash reports as lines of JSON in the data folder. They are sent nowhere.
class Analytics : public Object, public std::enable_shared_from_this<Analytics> {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view kFileName = "analytics.jsonl";
    /// In bytes. A file that would outgrow this loses its older half.
    static constexpr std::size_t kLargestFile = 256 << 10;

    static std::shared_ptr<Analytics> CreateDefault();
    explicit Analytics(Files& files) : _files(files) {}

    void LogEvent(std::string_view name, const Parameters& parameters = {});
    /// From now on each exception that nobody handles is recorded as a fatal crash.
    void ReportUncaughtExceptions();

private:
    void Append(const std::string& line);

    Files& _files;
    std::mutex _mutex;
    bool _reportsExceptions = false;
};

} // namespace fh
