#pragma once

#include "platform/cloud/CloudDocuments.h"

namespace fh {

/// What the game needs of a cloud backend. Every callback comes on the main thread.
class ICloudFunction {
public:
    using Done = std::function<void()>;
    using Failed = std::function<void(std::string message)>;
    using Entries = std::vector<LeaderboardUserData>;

    virtual ~ICloudFunction() = default;

    virtual void Init(std::function<void(bool ready)> callback) = 0;
    virtual void SignIn(Done onSuccess, Failed onError) = 0;
    virtual void SignInAnonymously(Done onSuccess, Failed onError) = 0;
    virtual void SavePlayerData(std::string data) = 0;
    /// The text is empty for an account without a copy, and absent when the copy could not be fetched.
    virtual void LoadPlayerData(std::function<void(std::optional<std::string>)> callback) = 0;
    /// The entries are absent when the board could not be fetched.
    virtual void GetLeaderboardTop(int count, std::function<void(std::optional<Entries>)> callback) = 0;
    virtual void UploadLeaderboardScore(int score, std::string name) = 0;
    virtual std::string GetPlayerName() const = 0;
    virtual std::string GetPlayerId() const = 0;
    virtual void GetPlayerLeaderboardRank(std::function<void(int)> callback, int userScore) = 0;
    virtual void SetPlayerName(std::string name) = 0;
};

} // namespace fh
