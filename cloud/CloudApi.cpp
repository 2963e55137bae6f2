/*
 * Answers one cloud request by looking its operation up in a table and running the function found
 * there. Those functions parse the body, find the caller where one is needed, apply the limits and
 * call the store. They return JSON text on success and leave by an exception otherwise, which
 * `AnswerCloudRequest` alone turns into a status and a message.
 */
#include "cloud/CloudApi.h"

#include "cloud/AccountNames.h"
#include "cloud/CloudStore.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace fh {

namespace {

using namespace CloudProtocol;

/// Ends a request with an answer other than success.
struct Refusal {
    int status;
    // Not owned: it must outlive the throw, as the string literals passed to `Require` do.
    const char* reason;
};

void Require(bool condition, int status, const char* reason) {
    if (!condition)
        throw Refusal{status, reason};
}

template <class T>
T BodyOf(const Request& request) {
    T body{};
    FromJson(request.body, body);
    return body;
}

template <class Document>
Document DocumentOf(const Request& request) {
    const auto document = BodyOf<Document>(request);
    // The sizes are in bytes, not letters: in UTF-8 an "é" counts as two.
    Require(document.Name.size() <= kLongestName && document.AvatarPath.size() <= kLongestName, Status::kBadRequest,
            "The name is too long");
    return document;
}

// The user comes from the session token alone, so an operation that takes its id from here can't
// be pointed at someone else's rows by the body.
CloudStore::User CallerOf(CloudStore& store, const Request& request) {
    const std::optional<CloudStore::User> user = store.FindUser(request.token);
    Require(user.has_value(), Status::kUnauthorized, "Not signed in");
    return *user;
}

constexpr const char* kDone = "{}";

std::string SignUpAnonymously(CloudStore& store, const Request& request) {
    // The result is dropped; parsing still refuses a malformed body before it uses up any of the
    // client's allowance.
    BodyOf<Settings>(request);
    Require(store.Allow(CloudStore::Limited::SignUp, request.client), Status::kTooMany,
            "Too many new users from this address; try again later");
    return ToJson(store.CreateAnonymousUser());
}

std::string SignInAccount(CloudStore& store, const Request& request) {
    const auto credentials = BodyOf<Credentials>(request);
    Require(credentials.AreWellFormed() && AccountNames::KeyOf(credentials.name), Status::kBadRequest,
            "The name or the password is not allowed");
    // Counted before the password is looked at, so successful sign-ins use the allowance as well.
    // Names that break the rules were refused above and cost nothing.
    Require(store.Allow(CloudStore::Limited::PasswordAttempt, request.client), Status::kTooMany,
            "Too many sign-ins from this address; try again later");
    // The order of the two operands matters: `Allow` counts a use, and it is reached only when the
    // name has no account yet. Signing in to an existing account thus leaves the sign-up allowance
    // alone.
    Require(store.HasAccount(credentials.name) || store.Allow(CloudStore::Limited::SignUp, request.client),
            Status::kTooMany, "Too many new users from this address; try again later");
    const std::optional<Session> session = store.SignIn(credentials);
    Require(session.has_value(), Status::kUnauthorized, "The password is wrong");
    return ToJson(*session);
}

std::string Resume(CloudStore& store, const Request& request) {
    const CloudStore::User user = CallerOf(store, request);
    return ToJson(Session{std::to_string(user.id), user.name});
}

std::string GetSettings(CloudStore& store, const Request&) {
    return ToJson(store.GetSettings());
}

std::string GetSave(CloudStore& store, const Request& request) {
    return ToJson(store.GetSave(CallerOf(store, request).id));
}

std::string SetSave(CloudStore& store, const Request& request) {
    const CloudStore::User user = CallerOf(store, request);
    const auto save = DocumentOf<CloudUserData>(request);
    Require(!save.Data.empty(), Status::kBadRequest, "The save is empty");
    store.SetSave(user.id, save);
    return kDone;
}

std::string RenameSave(CloudStore& store, const Request& request) {
    const CloudStore::User user = CallerOf(store, request);
    // Only the name is taken from the document, but `DocumentOf` still checks the length of both
    // its texts.
    Require(store.RenameSave(user.id, DocumentOf<CloudUserData>(request).Name), Status::kNotFound,
            "There is no save to update");
    return kDone;
}

std::string GetEntry(CloudStore& store, const Request& request) {
    return ToJson(store.GetEntry(CallerOf(store, request).id));
}

std::string SetEntry(CloudStore& store, const Request& request) {
    const CloudStore::User user = CallerOf(store, request);
    const auto entry = DocumentOf<LeaderboardUserData>(request);
    // The id travels as decimal text, so user 42 must send exactly "42"; "042" is refused.
    Require(entry.UserID == std::to_string(user.id), Status::kForbidden, "The entry is not the caller's own");
    store.SetEntry(user.id, entry);
    return kDone;
}

std::string Top(CloudStore& store, const Request& request) {
    const int count = BodyOf<int>(request);
    // Zero is accepted, and the upper bound is checked here before the store is asked for any
    // rows.
    Require(count >= 0 && count <= kMostEntries, Status::kBadRequest, "The count is out of range");
    return ToJson(store.Top(count));
}

std::string CountAbove(CloudStore& store, const Request& request) {
    // Called for its refusal only: the count does not depend on who asks, but asking takes a
    // session.
    CallerOf(store, request);
    return ToJson(store.CountAbove(BodyOf<int>(request)));
}

// A new operation needs a function of this signature and a row here; without the row it is
// answered as not found. The map is constant, so threads look things up in it without a lock.
const std::map<std::string_view, std::string (*)(CloudStore&, const Request&)> kOperations{
    {kSignUpAnonymously, SignUpAnonymously},
    {kSignInAccount, SignInAccount},
    {kResume, Resume},
    {kGetSettings, GetSettings},
    {kGetSave, GetSave},
    {kSetSave, SetSave},
    {kRenameSave, RenameSave},
    {kGetEntry, GetEntry},
    {kSetEntry, SetEntry},
    {kTop, Top},
    {kCountAbove, CountAbove},
};

} // namespace

Reply AnswerCloudRequest(CloudStore& store, const Request& request) {
    try {
        // Comes first, so that an oversized body is never parsed.
        Require(request.body.size() <= kLargestRequest, Status::kTooLarge, "The request is too large");
        const auto operation = kOperations.find(request.operation);
        Require(operation != kOperations.end(), Status::kNotFound, "There is no such operation");
        return {Status::kOk, operation->second(store, request)};
    } catch (const Refusal& refusal) {
        // `Refusal` does not derive from `std::exception`, so without this handler it would escape
        // the function.
        return {refusal.status, refusal.reason};
    } catch (const DataError&) {
        // The parser's message quotes the request, which may hold a password.
        return {Status::kBadRequest, "The request is malformed"};
    } catch (const std::exception& error) {
        // The details go to the log, while the client gets a fixed text that tells nothing of the
        // store.
        Log::Error("The cloud store failed on {}: {}", request.operation, error.what());
        return {Status::kServerError, "The store failed"};
    }
}

} // namespace fh
