/*
 * Registers the fields of the cloud documents under the names that their JSON carries, by which
 * CloudClient writes and reads saves and leaderboard entries. A renamed string no longer matches
 * JSON written under the old one, even if the C++ member stays the same.
 */
#include "platform/cloud/CloudDocuments.h"

namespace fh {

void CloudUserData::Describe(Type<CloudUserData>& type) {
    type.Field("Data", &CloudUserData::Data);
    type.Field("Name", &CloudUserData::Name);
    type.Field("AvatarPath", &CloudUserData::AvatarPath);
}

void LeaderboardUserData::Describe(Type<LeaderboardUserData>& type) {
    type.Field("UserID", &LeaderboardUserData::UserID);
    type.Field("Name", &LeaderboardUserData::Name);
    type.Field("AvatarPath", &LeaderboardUserData::AvatarPath);
    type.Field("StageScore", &LeaderboardUserData::StageScore);
}

void ArenaUserData::Describe(Type<ArenaUserData>& type) {
    type.Field("UserID", &ArenaUserData::UserID);
    type.Field("Name", &ArenaUserData::Name);
    type.Field("AvatarPath", &ArenaUserData::AvatarPath);
    type.Field("Score", &ArenaUserData::Score);
    type.Field("LastPosition", &ArenaUserData::LastPosition);
}

} // namespace fh
