#pragma once

#include "engine/core/Task.h"
#include "platform/cloud/CloudProtocol.h"
#include "platform/storage/Preferences.h"

namespace fh {

/// Why a call to the cloud failed.
class CloudError : public std::runtime_error {
public:
    CloudError(int status, const std::string& reason) : std::runtime_error(reason), status(status) {}

    /// One of `Status`.
    int status;
};

/// This device's side of the cloud: its identities, the signed-in user's documents and the remote settings.
/// Every call ends on a later frame, and fails with `CloudError`.
class CloudClient : public Object {
public:
    using Session = CloudProtocol::Session;

    static std::shared_ptr<CloudClient> CreateDefault();
    explicit CloudClient(Files& files);

    Task<> Open();

    /// As the same user in every run, for as long as the store knows this device.
    Task<Session> SignInAnonymously();
    Task<Session> SignInWithToken(std::string token);
    /// Checks or creates an account and remembers its token, never its password.
    Task<std::string> RequestAccountToken(CloudProtocol::Credentials credentials);
    /// The token of the account last used here; empty when there is none that the store accepts.
    Task<std::string> RecallAccountToken();

    Task<std::optional<CloudUserData>> GetSave();
    Task<> SetSave(CloudUserData save);
    Task<> RenameSave(std::string name);
    Task<std::optional<LeaderboardUserData>> GetEntry();
    Task<> SetEntry(LeaderboardUserData entry);
    /// Needs no sign-in.
    Task<std::vector<LeaderboardUserData>> Top(int count);
    Task<int> CountAbove(int score);

    void SetSettingDefault(const std::string& key, std::string value) { _defaults[key] = std::move(value); }
    /// What is fetched takes effect only when it is activated, and then stays so across runs.
    Task<> FetchSettings();
    void ActivateSettings();
    bool GetBoolSetting(const std::string& key) const;

private:
    template <class Answer>
    Task<Answer> Call(std::string_view operation, std::string token, std::string body = "{}");
    Task<std::optional<Session>> Recall(std::string key);

    /// Each is kept under the name of its store, and goes to no other.
    Preferences _tokens;
    Preferences _activeSettings;
    std::map<std::string, std::string> _defaults;
    std::optional<CloudProtocol::Settings> _fetchedSettings;
    std::string _token;
};

} // namespace fh
