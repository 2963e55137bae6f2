#include "cloud/CloudStore.h"

#include "cloud/AccountNames.h"
#include "cloud/Secrets.h"

#include <regex>

namespace fh {

namespace {

/// How often a session's last use is written down: the lifetime need not be kept to the second.
constexpr std::int64_t kUseGranularity = 3600;

std::unique_ptr<CloudDatabase> OpenDatabase(const std::string& location) {
    if (CloudStore::NamesPostgres(location))
        return OpenPostgresDatabase(location);
    return OpenSqliteDatabase(location);
}

} // namespace

bool CloudStore::NamesPostgres(std::string_view location) {
    static const std::regex keyValue(R"(^\s*[A-Za-z_]+\s*=)");
    return location.starts_with("postgresql://") || location.starts_with("postgres://") ||
           std::regex_search(location.begin(), location.end(), keyValue);
}

CloudStore::CloudStore(const std::string& location, CloudStoreOptions options)
    : _options(std::move(options)), _database(OpenDatabase(location)) {}

CloudStore::~CloudStore() = default;

CloudProtocol::Session CloudStore::CreateAnonymousUser() {
    return OpenSession({_database->CreateAnonymousUser()}, "");
}

std::optional<CloudProtocol::Session> CloudStore::SignIn(const CloudProtocol::Credentials& credentials) {
    const std::optional<std::string> key = AccountNames::KeyOf(credentials.name);
    if (!key)
        return std::nullopt;
    std::optional<CloudDatabase::Account> account = _database->FindAccount(*key);
    if (!account) {
        // Somebody else may take the name while the slow hash is made.
        if (const auto id =
                _database->CreateAccount(credentials.name, *key, Secrets::HashPassword(credentials.password)))
            return OpenSession({*id, credentials.name}, credentials.clientId);
        account = _database->FindAccount(*key);
    }
    if (!account || !Secrets::MatchesPassword(account->passwordHash, credentials.password))
        return std::nullopt;
    return OpenSession(account->user, credentials.clientId);
}

bool CloudStore::HasAccount(std::string_view name) {
    const std::optional<std::string> key = AccountNames::KeyOf(name);
    return key && _database->FindAccount(*key);
}

std::optional<CloudStore::User> CloudStore::FindUser(std::string_view token) {
    const std::int64_t now = Now();
    return _database->UseSession(Secrets::Fingerprint(token), now, now - _options.limits.tokenLifetime.count(),
                                 now - kUseGranularity);
}

bool CloudStore::Allow(Limited action, std::string_view client) {
    if (client.empty())
        return true;
    const bool signUp = action == Limited::SignUp;
    return _database->TakeAllowance(fmt::format("{} {}", signUp ? "sign-up" : "password", client),
                                    signUp ? _options.limits.signUps : _options.limits.passwordAttempts, Now());
}

CloudProtocol::Session CloudStore::OpenSession(const User& user, const std::string& clientId) {
    const std::string token = Secrets::NewToken();
    const std::int64_t now = Now();
    _database->AddSession(Secrets::Fingerprint(token), user.id, clientId, now,
                          now - _options.limits.tokenLifetime.count());
    return {std::to_string(user.id), user.name, token};
}

std::int64_t CloudStore::Now() const {
    return std::chrono::duration_cast<std::chrono::seconds>(_options.now().time_since_epoch()).count();
}

} // namespace fh
