/*
 * Names the data members of the model for its Type, and so forms the root from which the records
 * described elsewhere are reached. The virtual methods have no part in it: only the two time cells
 * and the optional sections are listed. A section added to the class needs a line here to be among
 * the described fields.
 */
#include "game/persistence/legacy/IPlayerDataRuntime.h"

namespace fh::legacy {

void IPlayerDataRuntime::Describe(Type<IPlayerDataRuntime>& type) {
    type.Field("LastSavedServerTime", &IPlayerDataRuntime::LastSavedServerTime);
    type.Field("FirstLoginServerTime", &IPlayerDataRuntime::FirstLoginServerTime);
    type.Field("PlayerEventProgressionRuntime", &IPlayerDataRuntime::PlayerEventProgressionRuntime);
    type.Field("PlayerGeneralData", &IPlayerDataRuntime::PlayerGeneralData);
    type.Field("InventoryData", &IPlayerDataRuntime::InventoryData);
    type.Field("TransactionHistoryData", &IPlayerDataRuntime::TransactionHistoryData);
    type.Field("GameModeData", &IPlayerDataRuntime::GameModeData);
    type.Field("TimeResourceData", &IPlayerDataRuntime::TimeResourceData);
    // The one section whose type comes from fh itself and not from fh::legacy.
    type.Field("QuestData", &IPlayerDataRuntime::QuestData);
    type.Field("BlessingBoostData", &IPlayerDataRuntime::BlessingBoostData);
    type.Field("BattlePassData", &IPlayerDataRuntime::BattlePassData);
    type.Field("PlayerEventData", &IPlayerDataRuntime::PlayerEventData);
    type.Field("AcademyData", &IPlayerDataRuntime::AcademyData);
    type.Field("DungeonData", &IPlayerDataRuntime::DungeonData);
    // The string repeats the member's spelling exactly, here as in the other lines; the two are
    // still independent, and changing one does not change the other.
    type.Field("ArtifactUserDta", &IPlayerDataRuntime::ArtifactUserDta);
    type.Field("LocalNotificationData", &IPlayerDataRuntime::LocalNotificationData);
    type.Field("PlayerMergeData", &IPlayerDataRuntime::PlayerMergeData);
    type.Field("FortuneWheelData", &IPlayerDataRuntime::FortuneWheelData);
    type.Field("PlayerTutorialData", &IPlayerDataRuntime::PlayerTutorialData);
    type.Field("MembershipData", &IPlayerDataRuntime::MembershipData);
    type.Field("CollectionData", &IPlayerDataRuntime::CollectionData);
    type.Field("RandomRewardData", &IPlayerDataRuntime::RandomRewardData);
}

} // namespace fh::legacy
