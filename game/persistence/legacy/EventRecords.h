#pragma once

#include "game/persistence/PlayerQuestData.h"
#include "game/persistence/RewardData.h"
#include "game/persistence/legacy/InventoryRecords.h"

namespace fh::legacy {

/// One day of an event.
struct EventQuestByDay {
    static void Describe(Type<EventQuestByDay>& type);

    Cell<bool> Notification;
};

/// One timed event.
struct EventProgression {
    static void Describe(Type<EventProgression>& type);

    OptionalText Id;
    DateTime TimeStart;
    int Duration = 0;
    Cell<bool> ActivePremium;
    fh::EventState EventState = fh::EventState::Active;
    Cell<int> point;
    Cell<bool> Notification;
    OrderedMap<int, EventQuestByDay> QuestDictByDay;
    OrderedMap<int, Cell<RewardState>> CheckpointReward;
    DateTime TImeClaimAllRewardNonPremium;
};

/// The events, by id.
struct PlayerEventData {
    static void Describe(Type<PlayerEventData>& type);

    bool CanAddEvent(const std::string& eventId, bool isRepeat) const;
    void AddEventProgression(const legacy::EventProgression& progression);
    /// An event's days hold no quests, so there is nothing to advance.
    void UpdateQuestProgress(QuestTriggerType /*type*/, int /*value*/) {}

    Cell<bool> notification;
    Cell<bool> isPremiumPassBuyer;
    std::optional<OrderedMap<std::string, legacy::EventProgression>> EventProgression{std::in_place};
};

/// How far one goal of an event has come.
struct EventEntityProgression {
    static void Describe(Type<EventEntityProgression>& type);

    bool IsAbleToClaim = false;
    int Progression = 0;
};

/// The goals of the running events.
struct PlayerEventProgressionRuntime {
    static void Describe(Type<PlayerEventProgressionRuntime>& type);

    std::optional<OrderedMap<std::string, EventEntityProgression>> EventProgression;
};

/// Which rewards of one level of a pass were taken.
struct RewardClaimData {
    static void Describe(Type<RewardClaimData>& type);

    bool isClaimBattlePassReward = false;
    bool isClaimNormalReward = false;
};

/// One battle pass.
struct BattlePassDetailData {
    static void Describe(Type<BattlePassDetailData>& type);

    int CurrentBattlePassLevel = 0;
    Cell<int> levelReached;
    OptionalText CurrentBattlePassPremiumCurrency;
    OptionalText CurrentBattlePassPremiumPlusCurrency;
    OptionalText CurrentBattlePassCurrency;
    Cell<bool> isPremiumPassBuyer;
    OrderedMap<int, RewardClaimData> rewardClaimByLevelData;
    Cell<int> ChestSummonAfterReachedMaxLevel;
    bool isGeneratedPremium = false;
    bool isGeneratedPremiumPlus = false;
};

/// The battle passes, by id.
struct PLayerBattlePassData {
    static void Describe(Type<PLayerBattlePassData>& type);

    BattlePassDetailData& GetCurrentActiveBattlePass() {
        return BattlePassDetailDatas.At(CurrentActiveBattlePass.value());
    }

    bool isNoAvaiableBP = false;
    OptionalText CurrentActiveBattlePass;
    OrderedMap<std::string, BattlePassDetailData> BattlePassDetailDatas;
};

/// The membership and its daily gift.
struct MembershipData {
    static void Describe(Type<MembershipData>& type);

    Cell<bool> IsMembership;
    OptionalText MembershipExpireDate;
    OptionalText MembershipDailyTimeString;
    Cell<bool> IsClaimDailyReward;
};

/// The fortune wheel.
struct FortuneWheelData {
    static void Describe(Type<FortuneWheelData>& type);

    bool IsJustUnlocked = false;
    Cell<bool> isStartedCountDownAdsTimer;
    DateTime NextTimeToWatchAds;
};

/// A gift at one hour of the day.
struct RandomRewardItem {
    static void Describe(Type<RandomRewardItem>& type);

    int hourInDay = 0;
    bool isClaim = false;
};

/// The day's surprise gifts.
struct RandomRewardData {
    static void Describe(Type<RandomRewardData>& type);

    std::vector<RandomRewardItem> randomRewardItems;
    DateTime lastTimeCheck;
};

/// Which reminders went out today, and when the next are due.
struct LocalNotificationData {
    static void Describe(Type<LocalNotificationData>& type);

    bool isFireQuestNotificationToday = false;
    DateTime expectedQuestNotificationFireTime;
    bool isFireDungeonNotificationToday = false;
    DateTime expectedDungeonNotificationFireTime;
};

/// Resources that return with time.
struct TimeResourceData {
    static void Describe(Type<TimeResourceData>& type);

    std::optional<OrderedMap<std::string, std::vector<std::string>>> affectedCurrencyFromTimeResourceList;
    OrderedMap<std::string, DateTime> nextAvaiableDate;
};

} // namespace fh::legacy
