/*
 * Signs the player in and settles which save counts, the local one or the account's cloud copy.
 * Once the backend is ready, a save that is already linked signs in again by itself; otherwise a
 * button or LoginDefault starts it. Every sign-in passes through SignInInTurn, which lets one run
 * at a time, then authenticates and either uploads the local save or resolves the cloud copy.
 * Uploads for a signed-in account are refused until `_resolvedAccount` names it. Taking the cloud
 * copy can restart the game from the boot scene, and from then on no further sign-in starts.
 */
#include "game/persistence/cloud/CloudService.h"

#include "engine/core/Json.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "game/data/BootScene.h"
#include "game/persistence/PlayerProfile.h"
#include "game/persistence/cloud/BackendCloudFunction.h"
#include "game/persistence/cloud/SaveConflictPrompt.h"
#include "platform/cloud/CloudClient.h"
#include "platform/cloud/CloudConnection.h"
#include "platform/device/Analytics.h"
#include "platform/storage/Preferences.h"

namespace fh {

/// What tells the anonymous sign-in from the account's.
struct SignInKind {
    // Written into the save by Link and compared at later sign-ins to see whether the save already
    // belongs to this kind.
    eSocialLinkData link;
    void (ICloudFunction::*signIn)(ICloudFunction::Done, ICloudFunction::Failed);
    /// Its log lines begin with this.
    std::string_view label;
    std::string_view startLine;
    std::string_view uploadLine;

    bool IsAccount() const { return link != eSocialLinkData::Link_Anonymous; }
};

namespace {

const RegisterType<CloudService, ZORBehaviour> kCloudService("CloudService");

// Coroutines hold these constants by pointer across their waits, so they must live as long as the
// program does.
constexpr SignInKind kAnonymous{eSocialLinkData::Link_Anonymous, &ICloudFunction::SignInAnonymously, "SignInAnonymous",
                                "Start SignInAnonymous ", "SignInAnonymous linked: upload local dataa"};
constexpr SignInKind kAccount{eSocialLinkData::Link_Google, &ICloudFunction::SignIn, "Start", "Start Login",
                              "already linked: upload local dataa"};

constexpr int kSignInDelayMs = 100;
constexpr double kSecondsBetweenRankRequests = 30;
/// The save knows only that it is linked; this preference knows to whom.
constexpr std::string_view kLinkedAccountKey = "LinkedAccount";

// Joins the backend's location, the player's id and the name. MarkResolved stores this text and
// HasAccountChanged compares it whole, so changing the format would make stored accounts look
// changed.
std::string IdentityOf(const CloudService& service) {
    return fmt::format("{} {} {}", CloudConnection::Location(), service.GetPlayerId(), service.GetPlayerName());
}

std::shared_ptr<MasterData> ReadCopy(std::string_view document) {
    try {
        return MasterData::FromDocument(document);
    } catch (const DataError& error) {
        Log::Error("The cloud copy cannot be read, and is left as it is: {}", error.what());
        return nullptr;
    }
}

} // namespace

void CloudService::Describe(Type<CloudService>& type) {
    type.Inject("_cloud", &CloudService::_cloud);
    type.Inject("_analytics", &CloudService::_analytics);
    type.Inject("_preferences", &CloudService::_preferences);
    type.Inject("_userData", &CloudService::_userData);
    type.Field("_anonymousBtn", &CloudService::_anonymousBtn);
    type.Field("_googleBtn", &CloudService::_googleBtn);
    type.Field("_conflictPopup", &CloudService::_conflictPopup);
}

void CloudService::OnDependenciesReady() {
    ShowButtons(false);
    if (_googleBtn)
        _googleBtn->onClick.Add(this, [this] { OnClickGoogle(); });
    if (_anonymousBtn)
        _anonymousBtn->onClick.Add(this, [this] { OnClickAnonymous(); });
    _cloudFunction = std::make_shared<BackendCloudFunction>(*_cloud, *_analytics);
    // The service may be gone by the time the backend answers, so the reference is tested before
    // use.
    _cloudFunction->Init([self = Ref(this)](bool ready) {
        if (self)
            self->OnBackendReady(ready);
    });
    LocalContext().Register<CloudService>(this);
}

void CloudService::LoginDefault(std::function<void()> cb) {
    // One callback is kept at a time; a second call replaces one that is still waiting.
    LoginDoneCB = std::move(cb);
    DoLoginAndLinkAnonymous();
}

void CloudService::OnClickAnonymous() {
    DoLoginAndLinkAnonymous();
}

void CloudService::OnClickGoogle() {
    DoLoginAndLinkSocial();
}

Task<bool> CloudService::SignInAnonymous(bool isReloadGame) {
    return SignInInTurn(&kAnonymous, isReloadGame);
}

Task<bool> CloudService::SignInGoogle(bool isReloadGame) {
    return SignInInTurn(&kAccount, isReloadGame);
}

void CloudService::UploadSaveGame() {
    // Keeps the local save from overwriting a cloud copy the player has not yet decided on. An
    // empty id passes here, but the backend then refuses the save because nobody is signed in.
    if (const std::string account = GetPlayerId(); !account.empty() && account != _resolvedAccount)
        return Log::Warning("Nothing is uploaded before the account's cloud copy is resolved");
    _cloudFunction->SavePlayerData(ToJson(_userData->MasterData()));
}

void CloudService::LoadSaveGame(std::function<void(std::optional<std::string>)> callback) {
    _cloudFunction->LoadPlayerData(std::move(callback));
}

void CloudService::UploadLeaderboardScore(int score, const std::string& name) {
    _cloudFunction->UploadLeaderboardScore(score, name);
}

void CloudService::GetLeaderboardTop(int count,
                                     std::function<void(std::optional<std::vector<LeaderboardUserData>>)> callback) {
    _cloudFunction->GetLeaderboardTop(count, std::move(callback));
}

void CloudService::GetPlayerLeaderboardRank(std::function<void(int)> callback, int userScore) {
    // A request within 30 seconds of the last accepted one, the 30th included, is dropped without
    // calling the callback.
    if ((WallClock::Now() - _previousGetRank).TotalSeconds() <= kSecondsBetweenRankRequests)
        return;
    _previousGetRank = WallClock::Now();
    _cloudFunction->GetPlayerLeaderboardRank(std::move(callback), userScore);
}

std::string CloudService::GetPlayerName() const {
    return _cloudFunction->GetPlayerName();
}

std::string CloudService::GetPlayerId() const {
    return _cloudFunction->GetPlayerId();
}

void CloudService::SetPlayerName(const std::string& newName) {
    _cloudFunction->SetPlayerName(newName);
}

bool CloudService::AllowInterAds() const {
    // The flag is not part of the interface, so a different implementation simply answers false.
    const auto* backend = dynamic_cast<const BackendCloudFunction*>(_cloudFunction.get());
    return backend && backend->AllowInterAds;
}

void CloudService::OnBackendReady(bool ready) {
    // Without a backend the buttons stay hidden and no sign-in starts from here.
    if (!ready)
        return;
    ShowButtons(true);
    const eSocialLinkData link = _userData->MasterData()._linkedSocial.Value();
    if (link == kAnonymous.link)
        DoLoginAndLinkAnonymous();
    else if (link == kAccount.link)
        DoLoginAndLinkSocial();
}

void CloudService::ShowButtons(bool show) {
    // They go with the boot scene.
    for (const Ref<Button>& button : {_anonymousBtn, _googleBtn}) {
        if (button)
            button->SetActive(show);
    }
}

void CloudService::CallLoginDone() {
    // The callback is taken out before it runs, so it runs at most once and may itself register a
    // new one. During a restart it is discarded.
    if (const auto done = std::exchange(LoginDoneCB, nullptr); done && !_isRestarting)
        done();
}

Task<> CloudService::DoLoginAndLinkAnonymous() {
    ShowButtons(false);
    co_await Delay(kSignInDelayMs);
    // The result is ignored on purpose: login counts as done even when the anonymous sign-in
    // fails, so the game can go on.
    co_await SignInAnonymous(false);
    CallLoginDone();
}

Task<> CloudService::DoLoginAndLinkSocial() {
    ShowButtons(false);
    co_await Delay(kSignInDelayMs);
    if (co_await SignInGoogle(false))
        CallLoginDone();
    else
        co_await DoLoginAndLinkAnonymous();
}

Task<bool> CloudService::SignInInTurn(const SignInKind* kind, bool isReloadGame) {
    // Waiting sign-ins look again each frame. Nothing suspends between leaving this loop and
    // setting the flag, so two that resume on the same thread cannot both enter.
    while (_isSigningIn)
        co_await NextFrame();
    // Checked after the wait, because the sign-in that was waited for may have started a restart.
    if (_isRestarting)
        co_return false;
    _isSigningIn = true;
    bool signedIn = false;
    try {
        signedIn = co_await SignIn(kind, isReloadGame);
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    _isSigningIn = false;
    co_return signedIn;
}

Task<bool> CloudService::SignIn(const SignInKind* kind, bool isReloadGame) {
    if (!co_await Authenticate(kind))
        co_return false;
    const eSocialLinkData link = _userData->MasterData()._linkedSocial.Value();
    // A save linked to this same kind and account is simply uploaded. An unlinked or anonymous
    // save, or one whose account has changed, must be weighed against the cloud copy first. An
    // anonymous sign-in on an account-linked save matches neither case, so it succeeds without
    // uploading or relinking.
    if (link == kind->link && !(kind->IsAccount() && HasAccountChanged())) {
        Log::Debug("{}", kind->uploadLine);
        // Has to precede the upload, which is refused for an unresolved account.
        MarkResolved(*kind);
        UploadSaveGame();
    } else if (link == kind->link || link == eSocialLinkData::None || link == kAnonymous.link) {
        co_return co_await ResolveCloudCopy(kind, isReloadGame);
    }
    co_return true;
}

Task<bool> CloudService::Authenticate(const SignInKind* kind) {
    Log::Debug("{}", kind->startLine);
    // Turns the two callbacks into one awaitable result, where null means success and a text is
    // the failure message.
    const TaskSource<std::optional<std::string>> outcome;
    std::invoke(
        kind->signIn, *_cloudFunction, [outcome] { outcome.SetResult(std::nullopt); },
        [outcome](std::string message) { outcome.SetResult(std::move(message)); });
    const std::optional<std::string> failure = co_await outcome.GetTask();
    if (failure)
        Log::Debug("{} fail{}", kind->label, kind->IsAccount() ? ": " + *failure : "");
    else
        Log::Debug("{} Done", kind->label);
    co_return !failure;
}

Task<bool> CloudService::ResolveCloudCopy(const SignInKind* kind, bool isReloadGame) {
    Log::Debug("{} load save game", kind->label);
    const TaskSource<std::optional<std::string>> fetched;
    LoadSaveGame([fetched](std::optional<std::string> document) { fetched.SetResult(std::move(document)); });
    const std::optional<std::string> document = co_await fetched.GetTask();
    // A failed read is not an empty account: linking now could overwrite a copy that exists, so
    // the sign-in fails instead.
    if (!document)
        co_return false;
    Log::Debug("{} load save game-- Done", kind->label);
    if (document->empty()) {
        Log::Debug("{} load save game --- data empty", kind->label);
        Link(*kind);
        co_return true;
    }

    Log::Debug("{} load save game: conflict", kind->label);
    const std::shared_ptr<MasterData> cloud = ReadCopy(*document);
    // The sign-in still counts, but the account is not marked resolved here, so an unreadable copy
    // does not lead to an upload.
    if (!cloud)
        co_return true;
    // The raw text is kept for TakeCloudCopy; the parsed copy only serves the prompt.
    _CloudSaveData = *document;
    const TaskSource<bool> choice;
    _conflictPopup->BindData(_userData->MasterData(), *cloud, [choice](bool local) { choice.SetResult(local); });
    const bool keepsLocal = co_await choice.GetTask();
    Log::Debug("{} load save game: conflict selected {}", kind->label, keepsLocal ? "True" : "False");
    // Data that is about to be replaced stays unlinked: should that fail, it must not be uploaded at the next start.
    if (keepsLocal)
        Link(*kind);
    else
        TakeCloudCopy(*kind, isReloadGame);
    _CloudSaveData.clear();
    co_return true;
}

// The name and link are set before the upload so that the uploaded save contains them.
void CloudService::Link(const SignInKind& kind) {
    MasterData& data = _userData->MasterData();
    if (kind.IsAccount())
        data._playerName = GetPlayerName();
    data._linkedSocial.Set(kind.link);
    MarkResolved(kind);
    UploadSaveGame();
}

void CloudService::MarkResolved(const SignInKind& kind) {
    _resolvedAccount = GetPlayerId();
    // Only accounts are remembered; an anonymous sign-in leaves the stored identity alone.
    if (kind.IsAccount())
        _preferences->SetString(kLinkedAccountKey, IdentityOf(*this));
}

bool CloudService::HasAccountChanged() const {
    const std::string linked = _preferences->GetString(kLinkedAccountKey);
    // With no identity stored there is nothing to compare, so the account counts as unchanged.
    return !linked.empty() && linked != IdentityOf(*this);
}

void CloudService::TakeCloudCopy(const SignInKind& kind, bool isReloadGame) {
    // If the copy cannot be put in place, the account stays unresolved and no restart follows.
    if (!_userData->OverideMasterData(_CloudSaveData))
        return;
    MarkResolved(kind);
    // A restart is needed when the caller asked for a reload or the main scene is already loading;
    // otherwise the boot simply goes on with the new data.
    if (!isReloadGame && !_isMainSceneLoading)
        return;
    // Set before the wait in Restart, so that meanwhile no queued sign-in starts and no login
    // callback runs.
    _isRestarting = true;
    Restart();
}

Task<> CloudService::Restart() {
    // A main scene on its way needs this boot's services until it has arrived.
    co_await WaitUntil([this] { return !_isMainSceneLoading || Scenes::ActiveName() != Boot::kScene; });
    Scenes::ForgetKept();
    Scenes::LoadAsync(std::string(Boot::kScene));
}

} // namespace fh
