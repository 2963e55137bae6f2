#pragma once

#include "platform/cloud/CloudDocuments.h"

#include <map>

namespace fh {

/// What a device and the cloud store say to each other. Over HTTP each operation is a POST of JSON to /v1/<operation>
/// with the device's token as its bearer. A document is always the caller's own: no request names a user.
namespace CloudProtocol {

inline constexpr std::string_view kPathPrefix = "/v1/";

/// Nothing → `Session` of a new user.
inline constexpr std::string_view kSignUpAnonymously = "sign_in/anonymous";
/// `Credentials` → `Session`. An unused name becomes a new account.
inline constexpr std::string_view kSignInAccount = "sign_in/account";
/// Nothing → `Session` of the bearer, without the token.
inline constexpr std::string_view kResume = "sign_in/resume";
/// Nothing → `Settings`.
inline constexpr std::string_view kGetSettings = "settings/get";
/// Nothing → `CloudUserData`, or null.
inline constexpr std::string_view kGetSave = "user_data/get";
/// `CloudUserData` → nothing.
inline constexpr std::string_view kSetSave = "user_data/set";
/// `CloudUserData`, of which only the name counts → nothing.
inline constexpr std::string_view kRenameSave = "user_data/rename";
/// Nothing → `LeaderboardUserData`, or null.
inline constexpr std::string_view kGetEntry = "leaderboard_data/get";
/// `LeaderboardUserData` → nothing.
inline constexpr std::string_view kSetEntry = "leaderboard_data/set";
/// How many → a list of `LeaderboardUserData`, best first.
inline constexpr std::string_view kTop = "leaderboard_data/top";
/// A score → how many are higher.
inline constexpr std::string_view kCountAbove = "leaderboard_data/count_above";

// In bytes, but for the entries.
inline constexpr std::size_t kLargestRequest = 2 << 20;
inline constexpr std::size_t kLongestName = 128;
inline constexpr std::size_t kShortestPassword = 6;
inline constexpr std::size_t kLongestPassword = 256;
inline constexpr int kMostEntries = 1000;

using Settings = OrderedMap<std::string, std::string>;

struct Request {
    std::string operation;
    std::string token;
    std::string body;
    /// The sender's network address, by which sign-ups and password attempts are limited; empty in this process.
    std::string client;
};

struct Credentials {
    static void Describe(Type<Credentials>& type);

    /// Whether an account may have this name and password.
    bool AreWellFormed() const;

    std::string name;
    std::string password;
    std::string clientId;
};

struct Session {
    static void Describe(Type<Session>& type);

    std::string userId;
    /// Empty for an anonymous user.
    std::string displayName;
    std::string token;
};

} // namespace CloudProtocol

} // namespace fh
