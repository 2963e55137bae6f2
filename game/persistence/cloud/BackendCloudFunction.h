#pragma once

#include "engine/core/Task.h"
#include "game/persistence/cloud/ICloudFunction.h"
#include "platform/cloud/CloudProtocol.h"

namespace fh {

class Analytics;
class CloudClient;

/// Adapts the platform's cloud to the game. Nothing is called back once the adapter is gone.
class BackendCloudFunction : public ICloudFunction, public Object {
public:
    BackendCloudFunction(CloudClient& cloud, Analytics& analytics);

    static constexpr std::string_view PROFILE_DB_NAME = "user_data";
    static constexpr std::string_view Leaderboad_DB_NAME = "leaderboard_data";
    static constexpr std::string_view Arena_DB_NAME = "arena_data";

    using NearbyCallback = std::function<void(std::optional<Entries>, int)>;

    void Init(std::function<void(bool ready)> callback) override;
    void SignIn(Done onSuccess, Failed onError) override;
    void SignInAnonymously(Done onSuccess, Failed onError) override;
    void SavePlayerData(std::string data) override;
    void LoadPlayerData(std::function<void(std::optional<std::string>)> callback) override;
    void GetLeaderboardTop(int count, std::function<void(std::optional<Entries>)> callback) override;
    void UploadLeaderboardScore(int score, std::string name) override;
    std::string GetPlayerName() const override;
    std::string GetPlayerId() const override;
    void GetPlayerLeaderboardRank(std::function<void(int)> callback, int userScore) override;
    void SetPlayerName(std::string name) override;

    void SetRemoteConfigDefaults();
    Task<> FetchRemoteConfig(Done done);
    /// Reads the flag before it activates what was fetched, so a change reaches the game at the next start.
    void ActivateRetrievedRemoteConfigValues(Done done);
    void InitGoogleSignIn();
    void InitializeCommonDataAndStartGame() {}
    void OnTokenReceived(std::string_view token);
    void OnMessageReceived(std::string_view sender);
    /// Answers only when the player has no entry, with no list and -1.
    Task<> GetNearbyLeaderboard(int range, NearbyCallback callback);

    bool AllowInterAds = false;

private:
    Ref<CloudClient> _cloud;
    Ref<Analytics> _analytics;
    /// Logs an error when nobody is.
    bool RequireSignedIn() const;
    Task<> CheckDependencies(std::function<void(bool)> callback);
    Task<> RunAccountSignIn(Done onSuccess, Failed onError);
    Task<> RunAnonymousSignIn(Done onSuccess, Failed onError);
    Task<> ReportWrite(Task<> write);
    Task<> ReadSave(std::function<void(std::optional<std::string>)> callback);
    Task<> ReadTop(int count, std::function<void(std::optional<Entries>)> callback);
    Task<> ReadRank(std::function<void(int)> callback, int userScore);
    Task<> Rename(std::string name);

    bool _initialized = false;
    std::optional<CloudProtocol::Session> user;
    std::string _webClientId;
    std::optional<DateTime> _fetchTime;
};

} // namespace fh
