#pragma once

#include "platform/cloud/CloudProtocol.h"

#include <optional>

namespace fh {

/// Where a cloud store keeps its rows. Each call is one transaction: it is done whole or not at all, and a failure
/// throws `std::runtime_error`. Any thread may call it. Times are seconds since 1970.
class CloudDatabase {
public:
    using UserId = std::int64_t;

    struct User {
        UserId id = 0;
        std::string name;
    };

    struct Account {
        User user;
        std::string passwordHash;
    };

    /// A leaky bucket: each use adds one, `perSecond` drain away, and a use that would pass `burst` is refused.
    struct Allowance {
        double burst = 0;
        double perSecond = 0;
    };

    virtual ~CloudDatabase() = default;

    virtual UserId CreateAnonymousUser() = 0;
    /// Nothing when the key is taken.
    virtual std::optional<UserId> CreateAccount(const std::string& name, const std::string& key,
                                                const std::string& passwordHash) = 0;
    virtual std::optional<Account> FindAccount(const std::string& key) = 0;

    /// Also forgets the sessions last used before `unusedSince`.
    virtual void AddSession(const std::string& fingerprint, UserId user, const std::string& client, std::int64_t now,
                            std::int64_t unusedSince) = 0;
    /// Nothing when the session is unknown or was last used before `unusedSince`. A session last used before
    /// `touchBefore` is marked as used `now`.
    virtual std::optional<User> UseSession(const std::string& fingerprint, std::int64_t now, std::int64_t unusedSince,
                                           std::int64_t touchBefore) = 0;

    /// Whether one more use of `key` is allowed at `now`; an allowed use is counted.
    virtual bool TakeAllowance(const std::string& key, const Allowance& allowance, std::int64_t now) = 0;

    virtual std::optional<CloudUserData> GetSave(UserId user) = 0;
    virtual void SetSave(UserId user, const CloudUserData& save) = 0;
    /// False when the user has no save.
    virtual bool RenameSave(UserId user, const std::string& name) = 0;

    virtual std::optional<LeaderboardUserData> GetEntry(UserId user) = 0;
    virtual void SetEntry(UserId user, const LeaderboardUserData& entry) = 0;
    /// Best first; among equal scores the older user comes first.
    virtual std::vector<LeaderboardUserData> Top(int count) = 0;
    virtual int CountAbove(int score) = 0;

    virtual CloudProtocol::Settings GetSettings() = 0;
    virtual void SetSetting(const std::string& key, const std::string& value) = 0;
};

/// The tally counts the scores that share their first one, two, three and four bytes. A rank then adds up at most 255
/// rows for each byte, however long the leaderboard grows.
namespace ScoreTally {

inline constexpr std::array kShifts{0, 8, 16, 24};
inline constexpr std::int64_t kLastOfByte = 0xff;

inline std::int64_t Prefix(int score, int shift) {
    return (std::int64_t{score} - std::numeric_limits<int>::min()) >> shift;
}

} // namespace ScoreTally

} // namespace fh

namespace fh {

/// A file of this machine, created private when it is missing. Several processes may share it.
std::unique_ptr<CloudDatabase> OpenSqliteDatabase(const std::filesystem::path& file);

} // namespace fh

namespace fh {

/// A PostgreSQL database, as a libpq connection string or URL, with its schema created or brought up to date. Several
/// servers may share it.
std::unique_ptr<CloudDatabase> OpenPostgresDatabase(const std::string& connection);

} // namespace fh
