/*
 * Tracks the login rewards and the hours spent away, from two stored time texts and a count of
 * claimed days. ClaimDayReward moves both the time and the count, and GetDayRewardStatus derives a
 * day's state from them.
 */
#include "game/persistence/RewardData.h"

namespace fh {

void RewardData::Describe(Type<RewardData>& type) {
    type.Field("_lastClaim7Day", &RewardData::_lastClaim7Day);
    type.Field("_totalDayClaimed", &RewardData::_totalDayClaimed);
    type.Field("_lastPlayTime", &RewardData::_lastPlayTime);
}

float RewardData::GetOfflineHour(DateTime time) const {
    const auto lastPlayed = DateTime::Parse(_lastPlayTime);
    return lastPlayed ? static_cast<float>((time - *lastPlayed).TotalHours()) : 0;
}

void RewardData::ClaimDayReward(DateTime time) {
    _lastClaim7Day.Set(time.ToString());
    ++_totalDayClaimed;
}

RewardState RewardData::GetDayRewardStatus(int day, DateTime time) const {
    bool mayClaim = true;
    if (!_lastClaim7Day.Value().empty()) {
        const auto lastClaim = DateTime::Parse(_lastClaim7Day.Value());
        // A time that cannot be read locks each day, even those already claimed.
        if (!lastClaim)
            return RewardState::Lock;
        mayClaim = (time - *lastClaim).Days() >= 1;
    }
    if (day <= _totalDayClaimed)
        return RewardState::Claimed;
    // With 2 days claimed and a claim due, day 3 gives 0 and day 4 gives 1; before it is due, day
    // 3 gives 1.
    const std::int64_t daysAhead = std::int64_t{day} - _totalDayClaimed - (mayClaim ? 1 : 0);
    if (daysAhead == 0)
        return RewardState::Claimable;
    return daysAhead == 1 ? RewardState::NextDay : RewardState::Lock;
}

} // namespace fh
