/*
 * Gives each event, pass, membership and gift record its table of named members, and holds the two
 * rules for adding an event. A Describe pairs a string with a member pointer, and nested records
 * are reached through the members that hold them: PlayerEventData leads to EventProgression, which
 * leads to EventQuestByDay. The strings are separate from the C++ names, so renaming a member
 * leaves its string as it was. CanAddEvent only answers a question and AddEventProgression only
 * stores, so a caller that wants the rule applied asks first and adds second.
 */
#include "game/persistence/legacy/EventRecords.h"

namespace fh::legacy {

void EventQuestByDay::Describe(Type<EventQuestByDay>& type) {
    type.Field("Notification", &EventQuestByDay::Notification);
}

// Id is also the key under which AddEventProgression files the record, so the same id is held
// twice and both have to stay equal.
void EventProgression::Describe(Type<EventProgression>& type) {
    type.Field("Id", &EventProgression::Id);
    type.Field("TimeStart", &EventProgression::TimeStart);
    type.Field("Duration", &EventProgression::Duration);
    type.Field("ActivePremium", &EventProgression::ActivePremium);
    type.Field("EventState", &EventProgression::EventState);
    type.Field("point", &EventProgression::point);
    type.Field("Notification", &EventProgression::Notification);
    // Keyed by an int, as CheckpointReward is. The entries are plain records here, while
    // CheckpointReward wraps each state in a Cell.
    type.Field("QuestDictByDay", &EventProgression::QuestDictByDay);
    type.Field("CheckpointReward", &EventProgression::CheckpointReward);
    type.Field("TImeClaimAllRewardNonPremium", &EventProgression::TImeClaimAllRewardNonPremium);
}

void PlayerEventData::Describe(Type<PlayerEventData>& type) {
    type.Field("notification", &PlayerEventData::notification);
    type.Field("isPremiumPassBuyer", &PlayerEventData::isPremiumPassBuyer);
    // This map starts present but empty, so value() works on a fresh record. It throws
    // std::bad_optional_access once the optional has been emptied.
    type.Field("EventProgression", &PlayerEventData::EventProgression);
}

void EventEntityProgression::Describe(Type<EventEntityProgression>& type) {
    type.Field("IsAbleToClaim", &EventEntityProgression::IsAbleToClaim);
    type.Field("Progression", &EventEntityProgression::Progression);
}

void PlayerEventProgressionRuntime::Describe(Type<PlayerEventProgressionRuntime>& type) {
    // Unlike the map of the same name in PlayerEventData, this one starts absent, so code has to
    // test it or fill it before use.
    type.Field("EventProgression", &PlayerEventProgressionRuntime::EventProgression);
}

void RewardClaimData::Describe(Type<RewardClaimData>& type) {
    type.Field("isClaimBattlePassReward", &RewardClaimData::isClaimBattlePassReward);
    type.Field("isClaimNormalReward", &RewardClaimData::isClaimNormalReward);
}

void BattlePassDetailData::Describe(Type<BattlePassDetailData>& type) {
    type.Field("CurrentBattlePassLevel", &BattlePassDetailData::CurrentBattlePassLevel);
    type.Field("levelReached", &BattlePassDetailData::levelReached);
    type.Field("CurrentBattlePassPremiumCurrency", &BattlePassDetailData::CurrentBattlePassPremiumCurrency);
    type.Field("CurrentBattlePassPremiumPlusCurrency", &BattlePassDetailData::CurrentBattlePassPremiumPlusCurrency);
    type.Field("CurrentBattlePassCurrency", &BattlePassDetailData::CurrentBattlePassCurrency);
    type.Field("isPremiumPassBuyer", &BattlePassDetailData::isPremiumPassBuyer);
    // Keyed by level. Each entry keeps two flags, so taking one reward of a level leaves the other
    // open.
    type.Field("rewardClaimByLevelData", &BattlePassDetailData::rewardClaimByLevelData);
    type.Field("ChestSummonAfterReachedMaxLevel", &BattlePassDetailData::ChestSummonAfterReachedMaxLevel);
    type.Field("isGeneratedPremium", &BattlePassDetailData::isGeneratedPremium);
    type.Field("isGeneratedPremiumPlus", &BattlePassDetailData::isGeneratedPremiumPlus);
}

void PLayerBattlePassData::Describe(Type<PLayerBattlePassData>& type) {
    type.Field("isNoAvaiableBP", &PLayerBattlePassData::isNoAvaiableBP);
    // GetCurrentActiveBattlePass looks this id up in BattlePassDetailDatas, so it has to be set
    // and name an entry there before that call. It starts as null, and value() throws on null.
    type.Field("CurrentActiveBattlePass", &PLayerBattlePassData::CurrentActiveBattlePass);
    type.Field("BattlePassDetailDatas", &PLayerBattlePassData::BattlePassDetailDatas);
}

void MembershipData::Describe(Type<MembershipData>& type) {
    type.Field("IsMembership", &MembershipData::IsMembership);
    type.Field("MembershipExpireDate", &MembershipData::MembershipExpireDate);
    type.Field("MembershipDailyTimeString", &MembershipData::MembershipDailyTimeString);
    type.Field("IsClaimDailyReward", &MembershipData::IsClaimDailyReward);
}

void FortuneWheelData::Describe(Type<FortuneWheelData>& type) {
    type.Field("IsJustUnlocked", &FortuneWheelData::IsJustUnlocked);
    type.Field("isStartedCountDownAdsTimer", &FortuneWheelData::isStartedCountDownAdsTimer);
    type.Field("NextTimeToWatchAds", &FortuneWheelData::NextTimeToWatchAds);
}

void RandomRewardItem::Describe(Type<RandomRewardItem>& type) {
    type.Field("hourInDay", &RandomRewardItem::hourInDay);
    type.Field("isClaim", &RandomRewardItem::isClaim);
}

void RandomRewardData::Describe(Type<RandomRewardData>& type) {
    type.Field("randomRewardItems", &RandomRewardData::randomRewardItems);
    type.Field("lastTimeCheck", &RandomRewardData::lastTimeCheck);
}

void LocalNotificationData::Describe(Type<LocalNotificationData>& type) {
    type.Field("isFireQuestNotificationToday", &LocalNotificationData::isFireQuestNotificationToday);
    type.Field("expectedQuestNotificationFireTime", &LocalNotificationData::expectedQuestNotificationFireTime);
    type.Field("isFireDungeonNotificationToday", &LocalNotificationData::isFireDungeonNotificationToday);
    type.Field("expectedDungeonNotificationFireTime", &LocalNotificationData::expectedDungeonNotificationFireTime);
}

void TimeResourceData::Describe(Type<TimeResourceData>& type) {
    // Starts absent, while nextAvaiableDate starts as an empty map; only this one needs a test for
    // presence.
    type.Field("affectedCurrencyFromTimeResourceList", &TimeResourceData::affectedCurrencyFromTimeResourceList);
    type.Field("nextAvaiableDate", &TimeResourceData::nextAvaiableDate);
}

// True for an id that has no record, whatever isRepeat says. A recorded event passes only when it
// may repeat and has reached End: with isRepeat true, a record still Active gives false and one at
// End gives true.
bool PlayerEventData::CanAddEvent(const std::string& eventId, bool isRepeat) const {
    // The type needs its namespace here, because inside this struct the plain name means the map
    // member.
    const legacy::EventProgression* event = EventProgression.value().Find(eventId);
    return !event || (isRepeat && event->EventState == EventState::End);
}

// Overwrites any record under the same id, so a repeated event starts over with the progress
// passed in. The state of the old record is not looked at, and a null Id throws
// std::bad_optional_access before anything is stored.
void PlayerEventData::AddEventProgression(const legacy::EventProgression& progression) {
    EventProgression.value()[progression.Id.value()] = progression;
}

} // namespace fh::legacy
