/*
 * Turns the game's cloud operations into JSON requests over the current CloudConnection, and the
 * answers back into typed values. Every operation but Open goes through Call, which throws
 * CloudError for a refused or unreadable answer. Signing in sets _token, which the save methods
 * and most of the leaderboard ones send along, so a sign-in has to come before them. Tokens and
 * activated settings are kept in two Preferences files, while fetched settings wait in memory
 * until ActivateSettings copies them over.
 */
#include "platform/cloud/CloudClient.h"

#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "platform/cloud/CloudConnection.h"
#include "platform/storage/Files.h"

namespace fh {

namespace {

using namespace CloudProtocol;

/// The answer to a write, which says nothing.
using Receipt = Settings;

std::string AnonymousKey() {
    return "anonymous " + CloudConnection::Location();
}

std::string AccountKey() {
    return "account " + CloudConnection::Location();
}

void RequireSuccess(const Reply& reply) {
    constexpr std::size_t kLongestReason = 200;
    if (!reply.IsOk())
        throw CloudError(reply.status, reply.body.substr(0, kLongestReason));
}

} // namespace

std::shared_ptr<CloudClient> CloudClient::CreateDefault() {
    return std::make_shared<CloudClient>(Platform::Get<Files>());
}

CloudClient::CloudClient(Files& files)
    : _tokens(files, "cloud-tokens.json"), _activeSettings(files, "cloud-settings.json") {}

template <class Answer>
Task<Answer> CloudClient::Call(std::string_view operation, std::string token, std::string body) {
    const Reply reply =
        co_await Platform::Get<CloudConnection>().Send({std::string(operation), std::move(token), std::move(body)});
    RequireSuccess(reply);
    Answer answer{};
    // A body that does not fit Answer becomes a CloudError too, so callers have one kind of
    // failure to handle.
    try {
        FromJson(reply.body, answer);
    } catch (const DataError&) {
        throw CloudError(Status::kServerError, "The answer is malformed");
    }
    co_return answer;
}

Task<> CloudClient::Open() {
    RequireSuccess(co_await Platform::Get<CloudConnection>().Open());
}

// A remembered token is tried first; a new user is signed up only when there is none or the store
// refuses it. The new token is stored at once, so the next run finds the same user.
Task<CloudClient::Session> CloudClient::SignInAnonymously() {
    std::optional<Session> session = co_await Recall(AnonymousKey());
    if (!session) {
        session = co_await Call<Session>(kSignUpAnonymously, "");
        _tokens.SetString(AnonymousKey(), session->token);
    }
    // The token moves into the client, so the Session handed to the caller carries an empty one.
    _token = std::exchange(session->token, "");
    co_return *session;
}

Task<CloudClient::Session> CloudClient::SignInWithToken(std::string token) {
    const Session session = co_await Call<Session>(kResume, token);
    // Set only after the store has accepted the token, so a failed sign-in leaves the earlier one
    // in place.
    _token = token;
    co_return session;
}

Task<std::string> CloudClient::RequestAccountToken(Credentials credentials) {
    const Session session = co_await Call<Session>(kSignInAccount, "", ToJson(credentials));
    _tokens.SetString(AccountKey(), session.token);
    co_return session.token;
}

Task<std::string> CloudClient::RecallAccountToken() {
    const std::optional<Session> session = co_await Recall(AccountKey());
    co_return session ? session->token : "";
}

Task<std::optional<CloudUserData>> CloudClient::GetSave() {
    return Call<std::optional<CloudUserData>>(kGetSave, _token);
}

Task<> CloudClient::SetSave(CloudUserData save) {
    co_await Call<Receipt>(kSetSave, _token, ToJson(save));
}

Task<> CloudClient::RenameSave(std::string name) {
    co_await Call<Receipt>(kRenameSave, _token, ToJson(CloudUserData{.Name = name}));
}

Task<std::optional<LeaderboardUserData>> CloudClient::GetEntry() {
    return Call<std::optional<LeaderboardUserData>>(kGetEntry, _token);
}

Task<> CloudClient::SetEntry(LeaderboardUserData entry) {
    co_await Call<Receipt>(kSetEntry, _token, ToJson(entry));
}

Task<std::vector<LeaderboardUserData>> CloudClient::Top(int count) {
    return Call<std::vector<LeaderboardUserData>>(kTop, "", ToJson(std::min(count, kMostEntries)));
}

Task<int> CloudClient::CountAbove(int score) {
    return Call<int>(kCountAbove, _token, ToJson(score));
}

Task<> CloudClient::FetchSettings() {
    _fetchedSettings = co_await Call<Settings>(kGetSettings, "");
}

void CloudClient::ActivateSettings() {
    if (!_fetchedSettings)
        return;
    // Goes by the defaults: a fetched key without a default is ignored, and a key missing from the
    // fetch is deleted, so that its default counts again.
    for (const auto& [key, fallback] : _defaults) {
        if (const std::string* value = _fetchedSettings->Find(key))
            _activeSettings.SetString(key, *value);
        else
            _activeSettings.DeleteKey(key);
    }
}

// A key with neither an active value nor a default reads as empty and so as false; "Yes" and "ON"
// are true, "2" is not.
bool CloudClient::GetBoolSetting(const std::string& key) const {
    const auto fallback = _defaults.find(key);
    const std::string value =
        Text::ToLower(_activeSettings.GetString(key, fallback == _defaults.end() ? "" : fallback->second));
    return value == "1" || value == "true" || value == "yes" || value == "on";
}

Task<std::optional<CloudClient::Session>> CloudClient::Recall(std::string key) {
    const std::string token = _tokens.GetString(key);
    if (token.empty())
        co_return std::nullopt;
    try {
        Session session = co_await Call<Session>(kResume, token);
        // The answer to a resume comes without the token, so the one that was sent is put back.
        session.token = token;
        co_return session;
    } catch (const CloudError& error) {
        // Only a refusal gives the identity up: a store that is down still holds this player's save.
        if (error.status != Status::kUnauthorized)
            throw;
    }
    co_return std::nullopt;
}

} // namespace fh
