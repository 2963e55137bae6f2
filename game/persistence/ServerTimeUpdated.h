#pragma once

#include "engine/core/DateTime.h"
#include "framework/core/ZORBehaviour.h"

namespace fh {

/// The clock that every feature asks for the date and time. It answers with the device's local time.
class ServerTimeUpdated : public ZORBehaviour {
public:
    struct ServerTimeResponse {
        DateTime Time;
        bool isFailed = false;
    };

    void ZORAwake() override;

    DateTime GetCurrentServerTime() const;
    /// Until the next midnight: more than nothing, and at most a day.
    TimeSpan GetTodayRemainingTime() const;
    Task<ServerTimeResponse> GetServerTimeAsync();
    /// Starts `ServerTime` ticking, and corrects it from time to time.
    Task<ServerTimeResponse> UpdateServerTimeAsync();

    /// `ServerTime` in units of 100 ns since 1601.
    Cell<std::int64_t> ServerTimeEpoch;
    /// Stands at the earliest date unless `UpdateServerTimeAsync` ran: stamp things with `GetCurrentServerTime`.
    DateTime ServerTime;

private:
    void SetServerTime(DateTime time);
    Task<> Resynchronise();
};

} // namespace fh
