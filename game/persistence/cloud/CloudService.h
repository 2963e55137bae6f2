#pragma once

#include "framework/core/ZORBehaviour.h"
#include "platform/cloud/CloudDocuments.h"

namespace fh {

class CloudClient;
class Analytics;

class Button;
class SaveConflictPrompt;
class ICloudFunction;
class PlayerProfile;
class Preferences;
struct SignInKind;

/// The game's front to the cloud: signs the player in, keeps the cloud copy of the save and offers the leaderboard.
/// Callbacks come on a later frame, when whoever passed them may be gone: capture a `Ref`, not `this`.
class CloudService : public ZORBehaviour {
public:
    static void Describe(Type<CloudService>& type);

    /// Signs in anonymously and calls back once, whatever the result.
    void LoginDefault(std::function<void()> cb);
    void OnClickAnonymous();
    void OnClickGoogle();
    /// Sign-ins run one at a time. True when the player is signed in and the account's copy could be fetched.
    Task<bool> SignInAnonymous(bool isReloadGame);
    Task<bool> SignInGoogle(bool isReloadGame);

    /// Does nothing until it is settled that the local save may replace the account's copy.
    void UploadSaveGame();
    /// The text is empty for an account without a copy, and absent when the copy could not be fetched.
    void LoadSaveGame(std::function<void(std::optional<std::string>)> callback);

    void UploadLeaderboardScore(int score, const std::string& name);
    /// Always answers; the entries are absent when the board could not be fetched.
    void GetLeaderboardTop(int count, std::function<void(std::optional<std::vector<LeaderboardUserData>>)> callback);
    /// Dropped, with no answer, within 30 seconds of the previous request. The rank is -1 on failure.
    void GetPlayerLeaderboardRank(std::function<void(int)> callback, int userScore);

    std::string GetPlayerName() const;
    std::string GetPlayerId() const;
    void SetPlayerName(const std::string& newName);
    bool AllowInterAds() const;

    /// From now on managers hold on to the local data, so taking the cloud copy has to start the game again.
    void OnMainSceneLoading() { _isMainSceneLoading = true; }

    void OnDependenciesReady() override;

private:
    Ref<CloudClient> _cloud;
    Ref<Analytics> _analytics;
    Ref<Preferences> _preferences;
    void OnBackendReady(bool ready);
    void ShowButtons(bool show);
    void CallLoginDone();
    Task<> DoLoginAndLinkAnonymous();
    Task<> DoLoginAndLinkSocial();
    Task<bool> SignInInTurn(const SignInKind* kind, bool isReloadGame);
    Task<bool> SignIn(const SignInKind* kind, bool isReloadGame);
    Task<bool> Authenticate(const SignInKind* kind);
    Task<bool> ResolveCloudCopy(const SignInKind* kind, bool isReloadGame);
    /// Ties the local save to the account, and uploads it.
    void Link(const SignInKind& kind);
    void MarkResolved(const SignInKind& kind);
    /// Whether this is another account than the one the save was linked to, as after a change of server.
    bool HasAccountChanged() const;
    void TakeCloudCopy(const SignInKind& kind, bool isReloadGame);
    Task<> Restart();

    Ref<PlayerProfile> _userData;
    std::shared_ptr<ICloudFunction> _cloudFunction;
    std::string _CloudSaveData;
    Ref<Button> _anonymousBtn;
    Ref<Button> _googleBtn;
    Ref<SaveConflictPrompt> _conflictPopup;
    std::function<void()> LoginDoneCB;
    DateTime _previousGetRank = WallClock::Now();
    /// The account whose cloud copy the local save may replace.
    std::string _resolvedAccount;
    bool _isSigningIn = false;
    bool _isMainSceneLoading = false;
    bool _isRestarting = false;
};

} // namespace fh
