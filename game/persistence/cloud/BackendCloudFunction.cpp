/*
 * Passes the game's sign-in, save, leaderboard and settings requests to the cloud client and
 * reports the outcome through callbacks or the log. Init has to succeed first, because both
 * sign-ins, the leaderboard list and the settings fetch are refused until then. A successful
 * sign-in fills `user`, which saving, loading, score uploads, ranks and renaming depend on. The
 * public methods check these conditions and hand the waiting to private coroutines, which turn a
 * CloudError into an error message, an empty result or a log line.
 */
#include "game/persistence/cloud/BackendCloudFunction.h"

#include "platform/cloud/AccountDialog.h"
#include "platform/cloud/CloudClient.h"
#include "platform/device/Analytics.h"
#include "platform/storage/BuildSettings.h"

namespace fh {

namespace {

constexpr const char* kAllowInterAds = "AllowInterAds";
constexpr const char* kNotInitialized = "The cloud backend is not ready";
constexpr int kNoRank = -1;

} // namespace

void BackendCloudFunction::Init(std::function<void(bool)> callback) {
    // The task is dropped here, so the caller learns the outcome from the callback alone.
    CheckDependencies(std::move(callback));
}

void BackendCloudFunction::SignIn(Done onSuccess, Failed onError) {
    if (!_initialized)
        return onError(kNotInitialized);
    RunAccountSignIn(std::move(onSuccess), std::move(onError));
}

BackendCloudFunction::BackendCloudFunction(CloudClient& cloud, Analytics& analytics)
    : _cloud(&cloud), _analytics(&analytics) {}

void BackendCloudFunction::SignInAnonymously(Done onSuccess, Failed onError) {
    if (!_initialized)
        return onError(kNotInitialized);
    RunAnonymousSignIn(std::move(onSuccess), std::move(onError));
}

void BackendCloudFunction::SavePlayerData(std::string data) {
    if (!RequireSignedIn())
        return;
    Log::Debug("Data save: send request");
    // The save carries the session's display name as it is, even when empty; the Guest fallback
    // belongs to GetPlayerName.
    ReportWrite(_cloud->SetSave({.Data = std::move(data), .Name = user->displayName}));
}

void BackendCloudFunction::LoadPlayerData(std::function<void(std::optional<std::string>)> callback) {
    // Null means the save could not be read. An account without a save is answered with an empty
    // string instead, so callers must keep the two apart.
    if (!RequireSignedIn())
        return callback(std::nullopt);
    ReadSave(std::move(callback));
}

void BackendCloudFunction::GetLeaderboardTop(int count, std::function<void(std::optional<Entries>)> callback) {
    // Reading the list needs a ready backend but no signed-in player, unlike the other leaderboard
    // calls.
    if (!_initialized) {
        Log::Error("Failed to load the leaderboard: {}", kNotInitialized);
        return callback(std::nullopt);
    }
    ReadTop(count, std::move(callback));
}

void BackendCloudFunction::UploadLeaderboardScore(int score, std::string name) {
    if (!RequireSignedIn())
        return;
    Log::Debug("Data save: send request");
    ReportWrite(_cloud->SetEntry({.UserID = user->userId, .Name = std::move(name), .StageScore = score}));
}

std::string BackendCloudFunction::GetPlayerName() const {
    // Guest stands in both when nobody is signed in and when the session has no display name.
    return user && !user->displayName.empty() ? user->displayName : "Guest";
}

std::string BackendCloudFunction::GetPlayerId() const {
    // CloudService takes the empty id to mean that nobody is signed in.
    return user ? user->userId : "";
}

void BackendCloudFunction::GetPlayerLeaderboardRank(std::function<void(int)> callback, int userScore) {
    if (!RequireSignedIn())
        return callback(kNoRank);
    ReadRank(std::move(callback), userScore);
}

void BackendCloudFunction::SetPlayerName(std::string name) {
    if (RequireSignedIn())
        Rename(std::move(name));
}

void BackendCloudFunction::SetRemoteConfigDefaults() {
    // The default is set before the fetch so that the flag has a value even if nothing has ever
    // been fetched.
    _cloud->SetSettingDefault(kAllowInterAds, "0");
    FetchRemoteConfig([this] { InitializeCommonDataAndStartGame(); });
}

Task<> BackendCloudFunction::FetchRemoteConfig(Done done) {
    if (!_initialized)
        co_return;
    Log::Debug("Fetching data...");
    // An empty time marks a fetch that has not succeeded. It is filled only after FetchSettings
    // returns, so a failed fetch cannot pass off an earlier time as its own.
    _fetchTime.reset();
    try {
        co_await _cloud->FetchSettings();
        _fetchTime = WallClock::Now();
    } catch (const CloudError& error) {
        Log::Warning("The remote settings were not fetched: {}", error.what());
    }
    ActivateRetrievedRemoteConfigValues(done);
}

void BackendCloudFunction::ActivateRetrievedRemoteConfigValues(Done done) {
    // Also reached after a failed fetch; the flag then keeps its value and `done` is not called.
    if (!_fetchTime)
        return;
    AllowInterAds = _cloud->GetBoolSetting(kAllowInterAds);
    _cloud->ActivateSettings();
    Log::Debug("Remote data loaded and ready (last fetch time {}).", _fetchTime->ToString());
    done();
}

void BackendCloudFunction::InitGoogleSignIn() {
    // The build settings are a plain record read once for the whole process, not a service that can be injected.
    _webClientId = Platform::Get<BuildSettings>().webClientId;
}

void BackendCloudFunction::OnTokenReceived(std::string_view /*token*/) {
    Log::Debug("Received Registration Token: ");
}

void BackendCloudFunction::OnMessageReceived(std::string_view sender) {
    Log::Debug("Received a new message from: {}", sender);
}

Task<> BackendCloudFunction::GetNearbyLeaderboard(int /*range*/, NearbyCallback callback) {
    if (RequireSignedIn() && co_await _cloud->GetEntry())
        co_await _cloud->Top(CloudProtocol::kMostEntries);
    else
        callback(std::nullopt, kNoRank);
}

bool BackendCloudFunction::RequireSignedIn() const {
    if (!user)
        Log::Error("Not signed in");
    return user.has_value();
}

Task<> BackendCloudFunction::CheckDependencies(std::function<void(bool)> callback) {
    try {
        co_await _cloud->Open();
    } catch (const CloudError& error) {
        callback(false);
        Log::Error("The cloud backend's dependencies are not met: {}", error.what());
        co_return;
    }
    // Must be set before the settings are requested, since FetchRemoteConfig returns at once
    // without it.
    _initialized = true;
    _analytics->ReportUncaughtExceptions();
    // The fetch is not awaited, so readiness may be reported before the settings arrive; until
    // then AllowInterAds keeps its value.
    SetRemoteConfigDefaults();
    // Must come before the callback, which may start an account sign-in at once, and that needs
    // the client id.
    InitGoogleSignIn();
    callback(true);
}

// Works in two stages: the account dialog yields a token, then the backend exchanges it for a
// session. `user` is assigned only when the second stage succeeds, so a failure in either leaves
// an earlier session in place.
Task<> BackendCloudFunction::RunAccountSignIn(Done onSuccess, Failed onError) {
    Log::Debug("SignIn -------1");
    Log::Debug("SignIn -------2");
    std::string token;
    try {
        token = co_await AccountDialog::ObtainToken(_webClientId);
        Log::Debug("SignIn -------33");
    } catch (const CloudError& error) {
        Log::Debug("SignIn -------33");
        Log::Debug("Login Fail:");
        co_return onError(fmt::format("The account sign-in failed: {}", error.what()));
    } catch (const std::exception&) {
        // The details go to the log only; the caller gets a fixed text.
        Log::Exception(std::current_exception());
        co_return onError("excetion");
    }
    Log::Debug("The account sign-in is done");
    try {
        user = co_await _cloud->SignInWithToken(token);
    } catch (const CloudError& error) {
        co_return onError(fmt::format("The backend sign-in failed: {}", error.what()));
    }
    // Called outside the try block, so an error thrown by the callback is not reported as a failed
    // sign-in.
    onSuccess();
}

Task<> BackendCloudFunction::RunAnonymousSignIn(Done onSuccess, Failed onError) {
    try {
        user = co_await _cloud->SignInAnonymously();
    } catch (const OperationCancelled&) {
        co_return onError("SignInAnonymously --- Canceled");
    } catch (const CloudError& error) {
        Log::Error("SignInAnonymously --- Faulted: {}", error.what());
        co_return onError("SignInAnonymously --- Faulted");
    }
    onSuccess();
}

// Awaits a save or a leaderboard entry. A CloudError ends in the log, so whoever asked for the
// write is not told.
Task<> BackendCloudFunction::ReportWrite(Task<> write) {
    try {
        co_await write;
        Log::Debug("SavePlayerData ----------------------- Completed");
    } catch (const CloudError& error) {
        Log::Error("SavePlayerData ----------------------- Failed: {}", error.what());
    }
}

Task<> BackendCloudFunction::ReadSave(std::function<void(std::optional<std::string>)> callback) {
    // Stays null when the read fails. A missing document gives an empty string and a filled one
    // gives its text.
    std::optional<std::string> data;
    try {
        const std::optional<CloudUserData> document = co_await _cloud->GetSave();
        Log::Debug("{}", document ? "LoadPlayerData------Done Result.Exists 22" : "No save found");
        // The store keeps no empty save, so such an answer is garbled and must not pass for an account without one.
        if (!document || !document->Data.empty())
            data = document ? document->Data : "";
    } catch (const CloudError& error) {
        Log::Error("LoadPlayerData failed: {}", error.what());
    }
    callback(data);
}

Task<> BackendCloudFunction::ReadTop(int count, std::function<void(std::optional<Entries>)> callback) {
    // Stays null on failure, which differs from a list that was read and has no entries.
    std::optional<Entries> entries;
    try {
        entries = co_await _cloud->Top(count);
    } catch (const CloudError& error) {
        Log::Error("Failed to load the leaderboard: {}", error.what());
    }
    callback(entries);
}

Task<> BackendCloudFunction::ReadRank(std::function<void(int)> callback, int userScore) {
    int rank = kNoRank;
    try {
        // The rank is one more than the number of better scores: 0 above gives 1, and 41 above
        // gives 42. The upper bound leaves room for the added 1, so the sum cannot overflow, and a
        // negative count is treated as 0.
        rank = std::clamp(co_await _cloud->CountAbove(userScore), 0, std::numeric_limits<int>::max() - 1) + 1;
    } catch (const CloudError&) {
        Log::Error("Failed to calculate rank.");
    }
    callback(rank);
}

// `user` is not changed, so GetPlayerName goes on returning the name from the sign-in.
Task<> BackendCloudFunction::Rename(std::string name) {
    try {
        co_await _cloud->RenameSave(name);
        Log::Debug("Level updated successfully.");
    } catch (const CloudError& error) {
        Log::Warning("Failed to update: {}", error.what());
    }
}

} // namespace fh
