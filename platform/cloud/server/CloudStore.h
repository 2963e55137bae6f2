#pragma once

#include "platform/cloud/CloudProtocol.h"

#include <filesystem>
#include <mutex>
#include <optional>

namespace fh {

/// The cloud's users, documents and settings, in one SQLite file. Any thread may call it, and several processes may
/// share the file. A failure of the database throws `std::runtime_error`.
class CloudStore {
public:
    using UserId = std::int64_t;

    struct User {
        UserId id = 0;
        std::string name;
    };

    explicit CloudStore(const std::filesystem::path& file);
    ~CloudStore();

    CloudProtocol::Session CreateAnonymousUser();
    /// Creates the account when the name is free. Nothing when the password is wrong.
    std::optional<CloudProtocol::Session> SignIn(const CloudProtocol::Credentials& credentials);
    std::optional<User> FindUser(std::string_view token);

    std::optional<CloudUserData> GetSave(UserId user);
    void SetSave(UserId user, const CloudUserData& save);
    /// False when the user has no save.
    bool RenameSave(UserId user, const std::string& name);

    std::optional<LeaderboardUserData> GetEntry(UserId user);
    void SetEntry(UserId user, const LeaderboardUserData& entry);
    /// Among equal scores the older user comes first.
    std::vector<LeaderboardUserData> Top(int count);
    int CountAbove(int score);

    CloudProtocol::Settings GetSettings();
    void SetSetting(const std::string& key, const std::string& value);

private:
    class Database;

    struct Account {
        User user;
        std::string passwordHash;
    };

    std::optional<Account> FindAccount(const std::string& name);
    std::optional<User> CreateAccount(const CloudProtocol::Credentials& credentials);
    CloudProtocol::Session OpenSession(const User& user, const std::string& clientId);
    void Tally(int score, int change);

    std::mutex _mutex;
    std::unique_ptr<Database> _database;
};

} // namespace fh
