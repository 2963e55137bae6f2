#pragma once

#include "cloud/CloudDatabase.h"

#include <chrono>
#include <functional>

namespace fh {

/// How much the store lets one client address do, and how long a device stays signed in.
struct CloudLimits {
    using Allowance = CloudDatabase::Allowance;

    /// A token that has not been used for this long signs nobody in.
    std::chrono::seconds tokenLifetime = std::chrono::days(60);
    /// New users, anonymous or with an account: 10 at once, then one every 6 minutes.
    Allowance signUps{.burst = 10, .perSecond = 1.0 / 360};
    /// Account sign-ins, right or wrong: 10 at once, then one a minute.
    Allowance passwordAttempts{.burst = 10, .perSecond = 1.0 / 60};
};

struct CloudStoreOptions {
    CloudLimits limits;
    std::function<std::chrono::system_clock::time_point()> now = std::chrono::system_clock::now;
};

/// The cloud's users, documents and settings, in a SQLite file or in PostgreSQL. Any thread may call it, and several
/// processes, servers or not, may share one database. A failure of the database throws `std::runtime_error`.
class CloudStore {
public:
    using UserId = CloudDatabase::UserId;
    using User = CloudDatabase::User;

    /// A "postgresql://" URL or a libpq "key=value" string names a PostgreSQL database; anything else is a file.
    static bool NamesPostgres(std::string_view location);

    explicit CloudStore(const std::string& location, CloudStoreOptions options = {});
    ~CloudStore();

    CloudProtocol::Session CreateAnonymousUser();
    /// Creates the account when the name is free. Nothing when the password is wrong.
    std::optional<CloudProtocol::Session> SignIn(const CloudProtocol::Credentials& credentials);
    bool HasAccount(std::string_view name);
    std::optional<User> FindUser(std::string_view token);

    enum class Limited { SignUp, PasswordAttempt };
    /// Whether `client` may do that once more now, counting it if so. A client that is this process is not limited.
    bool Allow(Limited action, std::string_view client);

    std::optional<CloudUserData> GetSave(UserId user) { return _database->GetSave(user); }
    void SetSave(UserId user, const CloudUserData& save) { _database->SetSave(user, save); }
    /// False when the user has no save.
    bool RenameSave(UserId user, const std::string& name) { return _database->RenameSave(user, name); }

    std::optional<LeaderboardUserData> GetEntry(UserId user) { return _database->GetEntry(user); }
    void SetEntry(UserId user, const LeaderboardUserData& entry) { _database->SetEntry(user, entry); }
    /// Among equal scores the older user comes first.
    std::vector<LeaderboardUserData> Top(int count) { return _database->Top(count); }
    int CountAbove(int score) { return _database->CountAbove(score); }

    CloudProtocol::Settings GetSettings() { return _database->GetSettings(); }
    void SetSetting(const std::string& key, const std::string& value) { _database->SetSetting(key, value); }

private:
    CloudProtocol::Session OpenSession(const User& user, const std::string& clientId);
    std::int64_t Now() const;

    CloudStoreOptions _options;
    std::unique_ptr<CloudDatabase> _database;
};

} // namespace fh
