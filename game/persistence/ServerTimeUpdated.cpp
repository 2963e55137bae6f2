/*
 * Answers with the device's clock and also keeps a ticking copy of the time for those who watch
 * it. UpdateServerTimeAsync sets the copy and asks for two timers: one adds a second at each tick,
 * the other replaces the copy with a new reading. Both go through SetServerTime, which keeps
 * ServerTime and ServerTimeEpoch in step.
 */
#include "game/persistence/ServerTimeUpdated.h"

namespace fh {
namespace {

const RegisterType<ServerTimeUpdated, ZORBehaviour> kServerTimeUpdated("ServerTimeUpdated");

constexpr double kTickSeconds = 1;
constexpr double kResynchroniseSeconds = 15;
constexpr int kEpochYear = 1601;
constexpr std::int64_t kEpochUnitsPerMillisecond = 10'000;

} // namespace

void ServerTimeUpdated::ZORAwake() {
    ZORBehaviour::ZORAwake();
    LocalContext().Register<ServerTimeUpdated>(this);
}

DateTime ServerTimeUpdated::GetCurrentServerTime() const {
    return WallClock::Now();
}

TimeSpan ServerTimeUpdated::GetTodayRemainingTime() const {
    const DateTime now = GetCurrentServerTime();
    return now.Date() + TimeSpan::FromDays(1) - now;
}

Task<ServerTimeUpdated::ServerTimeResponse> ServerTimeUpdated::GetServerTimeAsync() {
    co_return ServerTimeResponse{GetCurrentServerTime(), false};
}

Task<ServerTimeUpdated::ServerTimeResponse> ServerTimeUpdated::UpdateServerTimeAsync() {
    const ServerTimeResponse response = co_await GetServerTimeAsync();
    // Sets the time alone; ServerTimeEpoch follows at the first tick.
    ServerTime = response.Time;
    Every(
        this, kTickSeconds, [this] { SetServerTime(ServerTime + TimeSpan::FromSeconds(kTickSeconds)); }, Clock::Real);
    Every(
        this, kResynchroniseSeconds, [this] { Resynchronise(); }, Clock::Real);
    co_return response;
}

void ServerTimeUpdated::SetServerTime(DateTime time) {
    ServerTime = time;
    // One millisecond is 10,000 units of 100 ns, so one second past the start of 1601 gives
    // 10,000,000.
    ServerTimeEpoch.Set((time - DateTime(kEpochYear, 1, 1)).milliseconds * kEpochUnitsPerMillisecond);
}

Task<> ServerTimeUpdated::Resynchronise() {
    const ServerTimeResponse response = co_await GetServerTimeAsync();
    // After a failed answer, the copy simply ticks on.
    if (response.isFailed)
        co_return;
    Log::Debug("<color=yellow>Time Updated From Server...{} </color>", (response.Time - ServerTime).TotalSeconds());
    SetServerTime(response.Time);
}

} // namespace fh
