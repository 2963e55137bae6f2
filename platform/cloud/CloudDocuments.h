#pragma once

#include "engine/core/Type.h"

#include <string>

namespace fh {

/// A player's document of the collection "user_data".
struct CloudUserData {
    static void Describe(Type<CloudUserData>& type);

    /// The save document.
    std::string Data;
    std::string Name;
    std::string AvatarPath;
};

/// A player's document of the collection "leaderboard_data".
struct LeaderboardUserData {
    static void Describe(Type<LeaderboardUserData>& type);

    std::string UserID;
    std::string Name;
    std::string AvatarPath;
    int StageScore = 0;
};

/// The document of the collection "arena_data", which nothing uses yet.
struct ArenaUserData {
    static void Describe(Type<ArenaUserData>& type);

    std::string UserID;
    std::string Name;
    std::string AvatarPath;
    int Score = 0;
    int LastPosition = 0;
};

} // namespace fh
