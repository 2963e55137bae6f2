/*
 * Lists the fields of the player's progress records for reading and writing, and holds the few
 * methods that change those records. Each Describe pairs a text name with a member; the name is
 * spelled out separately, so renaming a member in C++ need not touch it. The tutorial methods
 * create or extend maps in which the presence of a key is what counts. The default boost and the
 * reward check depend on the initial values given in the header.
 */
#include "game/persistence/legacy/ProgressRecords.h"

#include "engine/core/Log.h"

namespace fh::legacy {

// The three parts are cells of their own, so each can change without replacing the whole place.
void CampaignBattleSave::Describe(Type<CampaignBattleSave>& type) {
    type.Field("Chapter", &CampaignBattleSave::Chapter);
    type.Field("Stage", &CampaignBattleSave::Stage);
    type.Field("Wave", &CampaignBattleSave::Wave);
}

void PlayerGeneralData::Describe(Type<PlayerGeneralData>& type) {
    type.Field("CurrentAttributeLevelByType", &PlayerGeneralData::CurrentAttributeLevelByType);
    type.Field("EquippedHeroId", &PlayerGeneralData::EquippedHeroId);
    type.Field("CurrentBattle", &PlayerGeneralData::CurrentBattle);
    // May be None after reading; CheckNullProperty then puts a default cell in its place.
    type.Field("HighestBattleStage", &PlayerGeneralData::HighestBattleStage);
    type.Field("UserHighestState", &PlayerGeneralData::UserHighestState);
    type.Field("PlayerLevel", &PlayerGeneralData::PlayerLevel);
    type.Field("soundState", &PlayerGeneralData::soundState);
    type.Field("musicState", &PlayerGeneralData::musicState);
    type.Field("vibrateState", &PlayerGeneralData::vibrateState);
    type.Field("notificationState", &PlayerGeneralData::notificationState);
    type.Field("sleepModeState", &PlayerGeneralData::sleepModeState);
    type.Field("firstEquipPet", &PlayerGeneralData::firstEquipPet);
    type.Field("firstEquipSkill", &PlayerGeneralData::firstEquipSkill);
    type.Field("showIntro", &PlayerGeneralData::showIntro);
    type.Field("PlayerAdsWatchCounter", &PlayerGeneralData::PlayerAdsWatchCounter);
    type.Field("BattleSpeedX2Time", &PlayerGeneralData::BattleSpeedX2Time);
    type.Field("isAutoActiveSkill", &PlayerGeneralData::isAutoActiveSkill);
    type.Field("ViewAdsCount", &PlayerGeneralData::ViewAdsCount);
    type.Field("MasteryProgression", &PlayerGeneralData::MasteryProgression);
    type.Field("PromoteMasteryProgression", &PlayerGeneralData::PromoteMasteryProgression);
    type.Field("loginRewardIndex", &PlayerGeneralData::loginRewardIndex);
    type.Field("lastClaimRewardDay", &PlayerGeneralData::lastClaimRewardDay);
    type.Field("popUpRecommendCountDaily", &PlayerGeneralData::popUpRecommendCountDaily);
    type.Field("lastPopUpShow", &PlayerGeneralData::lastPopUpShow);
    type.Field("IsClaimed", &PlayerGeneralData::IsClaimed);
    // The name occurs in two records: this map belongs to the general data, while
    // CheckNullProperty fills the one in PlayerEventData.
    type.Field("EventProgression", &PlayerGeneralData::EventProgression);
    type.Field("NoAdsExpiredDate", &PlayerGeneralData::NoAdsExpiredDate);
}

void PlayerTutorialData::Describe(Type<PlayerTutorialData>& type) {
    // May stay without a value, which the flag methods treat as no flags set.
    type.Field("Data", &PlayerTutorialData::Data);
    type.Field("TutorComplete", &PlayerTutorialData::TutorComplete);
    type.Field("CurrentTutIndex", &PlayerTutorialData::CurrentTutIndex);
    type.Field("LastActiveTutorialId", &PlayerTutorialData::LastActiveTutorialId);
    type.Field("LastCurrentSequnceTut", &PlayerTutorialData::LastCurrentSequnceTut);
    type.Field("IsInteractChest", &PlayerTutorialData::IsInteractChest);
    type.Field("IsInteractEnemy", &PlayerTutorialData::IsInteractEnemy);
}

void PlayerGameModeData::Describe(Type<PlayerGameModeData>& type) {
    type.Field("lastPlayedGameModeBy", &PlayerGameModeData::lastPlayedGameModeBy);
    // Keyed by mode id; GetMaxGameModeOfStage adds an absent mode at 1.
    type.Field("maxUnlockedStage", &PlayerGameModeData::maxUnlockedStage);
    type.Field("isSweepable", &PlayerGameModeData::isSweepable);
}

void AcademyResearchProgression::Describe(Type<AcademyResearchProgression>& type) {
    type.Field("id", &AcademyResearchProgression::id);
    type.Field("timeEnd", &AcademyResearchProgression::timeEnd);
}

void AcademyData::Describe(Type<AcademyData>& type) {
    type.Field("AcademyResearch", &AcademyData::AcademyResearch);
    type.Field("SkipByAdsCount", &AcademyData::SkipByAdsCount);
    type.Field("DayOfYear", &AcademyData::DayOfYear);
    type.Field("AcademyProgression", &AcademyData::AcademyProgression);
}

void HexPosition::Describe(Type<HexPosition>& type) {
    type.Field("x", &HexPosition::x);
    type.Field("y", &HexPosition::y);
    type.Field("z", &HexPosition::z);
}

void DungeonMap::Describe(Type<DungeonMap>& type) {
    // The tile's place is nested under its own key and described by HexPosition.
    type.Field("_pos", &DungeonMap::_pos);
}

void DungeonData::Describe(Type<DungeonData>& type) {
    type.Field("HexMapLengthWhenSaved", &DungeonData::HexMapLengthWhenSaved);
    type.Field("MapData", &DungeonData::MapData);
    type.Field("DepthReached", &DungeonData::DepthReached);
    type.Field("ResetTime", &DungeonData::ResetTime);
    type.Field("isMapMovedSoIWillNeedToMoveItToFitWhenTheGameStart",
               &DungeonData::isMapMovedSoIWillNeedToMoveItToFitWhenTheGameStart);
}

void BlessingBoostData::Describe(Type<BlessingBoostData>& type) {
    type.Field("Level", &BlessingBoostData::Level);
    // The text follows the member's spelling, and documents are matched by this exact name.
    type.Field("Progess", &BlessingBoostData::Progess);
    type.Field("RemainActiveTime", &BlessingBoostData::RemainActiveTime);
    type.Field("WatchAdsWaitTime", &BlessingBoostData::WatchAdsWaitTime);
    type.Field("IsActive", &BlessingBoostData::IsActive);
}

void PlayerBlessingBoost::Describe(Type<PlayerBlessingBoost>& type) {
    type.Field("BoostData", &PlayerBlessingBoost::BoostData);
    type.Field("VipLevel", &PlayerBlessingBoost::VipLevel);
    type.Field("VipProgress", &PlayerBlessingBoost::VipProgress);
}

// Decides from the stored text and the server's date. An empty text means nothing was claimed yet
// and gives true. A null text is parsed as empty but does not equal "", so it gives false, as does
// other text that cannot be parsed.
bool PlayerGeneralData::CheckIfRewardIsClaimable(DateTime serverTime) {
    const std::optional<DateTime> lastClaim = DateTime::Parse(lastClaimRewardDay.value_or(""));
    if (!lastClaim) {
        Log::Debug("Cant convert last string to dateTime");
        return lastClaimRewardDay == "";
    }
    // Runs for each date that parses, before the comparison, so the call can change the record
    // even when it returns false.
    IsClaimed = false;
    // With a last claim on the 4th, the 5th gives true (4 < 5), and a second look on the 4th gives
    // false (4 < 4).
    return lastClaim->Day() < serverTime.Day();
}

// The map is created on first use. A flag that is already there keeps its number, so setting it
// twice changes nothing. An empty flag is stored too, yet IsTutorialFlagSet answers false for it.
void PlayerTutorialData::SetTutorialFlag(const std::string& flag) {
    if (!Data)
        Data.emplace();
    if (!Data->Contains(flag))
        (*Data)[flag] = 1;
}

void PlayerTutorialData::AddIdTutorCompleted(const std::string& id) {
    // value() throws if the map is missing, which also covers the unchecked dereference below. The
    // map exists from construction, and CheckNullProperty restores it after a document that left
    // it empty.
    if (!TutorComplete.value().Contains(id))
        (*TutorComplete)[id] = 1;
}

void PlayerBlessingBoost::BuildDefaultBoost() {
    // The values go by position: Level 1, Progess 0, RemainActiveTime 0, WatchAdsWaitTime 0,
    // IsActive false. Reordering the int cells in BlessingBoostData would still compile but assign
    // them differently. Only ATK gets an entry.
    BoostData[EntityAttributeType::ATK] = {Cell(1), Cell(0), Cell(0), Cell(0), Cell(false)};
}

} // namespace fh::legacy
