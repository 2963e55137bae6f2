#pragma once

#include "engine/core/Type.h"

namespace fh {

/// Where a day of the login track stands.
enum class RewardState { Lock, Claimable, Claimed, NextDay };
constexpr std::string_view EnumNames(RewardState) {
    return "Lock Claimable Claimed NextDay";
}

/// The login track and the time last played. Both times are texts in the form of `DateTime::ToString`.
struct RewardData {
    static void Describe(Type<RewardData>& type);

    /// The hours from the last save to `time`; 0 when that is unknown.
    float GetOfflineHour(DateTime time) const;
    void ClaimDayReward(DateTime time);
    /// `day` counts from 1. The next day opens 24 hours after the last claim.
    RewardState GetDayRewardStatus(int day, DateTime time) const;

    Cell<std::string> _lastClaim7Day;
    int _totalDayClaimed = 0;
    std::string _lastPlayTime;
};

} // namespace fh
