/*
 * Keeps users, sessions, saves, leaderboard entries and settings in SQLite through one connection
 * guarded by one mutex. FindAccount, CreateAccount and OpenSession lock the mutex themselves, so a
 * caller must not hold it, while Tally relies on its caller's lock and transaction. A sign-in
 * finds or creates an account, then opens a session whose token later leads FindUser back to the
 * user. Writing a leaderboard entry also updates the tally from which CountAbove works out a rank,
 * so the two tables must change together.
 */
#include "platform/cloud/server/CloudStore.h"

#include "platform/cloud/server/Secrets.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fh {

namespace {

// How long a statement waits for a lock that another process holds on the file before it fails.
constexpr int kBusyMilliseconds = 3000;

// Runs at each opening, so each step must be harmless when repeated. A column changed here does
// not reach a table that already exists. The column order matters too, because the REPLACE and
// some INSERT statements below give their values by position.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS users (
        id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE COLLATE NOCASE, password_hash TEXT);
    CREATE TABLE IF NOT EXISTS sessions (
        fingerprint TEXT PRIMARY KEY, user INTEGER NOT NULL, client TEXT NOT NULL) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS user_data (
        user INTEGER PRIMARY KEY, Data TEXT NOT NULL, Name TEXT NOT NULL, AvatarPath TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS leaderboard_data (
        UserID INTEGER PRIMARY KEY, Name TEXT NOT NULL, AvatarPath TEXT NOT NULL, StageScore INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS leaderboard_order ON leaderboard_data (StageScore DESC, UserID);
    CREATE TABLE IF NOT EXISTS score_tally (
        shift INTEGER, prefix INTEGER, entries INTEGER NOT NULL, PRIMARY KEY (shift, prefix)) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);
)";

/// The tally counts the scores that share their first one, two, three and four bytes. A rank then adds up at most 255
/// rows for each byte, however long the leaderboard grows.
constexpr std::array kTallyShifts{0, 8, 16, 24};
constexpr std::int64_t kLastOfByte = 0xff;

// Moves the score from the signed range to 0 to 2³²-1, so that prefixes sort as scores do,
// negative ones included. The subtraction needs 64 bits. A score of 300 becomes 0x8000012C, and a
// shift of 8 gives 0x800001.
std::int64_t TallyPrefix(int score, int shift) {
    return (std::int64_t{score} - std::numeric_limits<int>::min()) >> shift;
}

/// SQLite would create the file readable by all.
const std::filesystem::path& CreatedPrivate(const std::filesystem::path& file) {
    // O_EXCL makes this fail on a file that exists, which keeps its own permissions. A failure
    // needs no handling here: the database is opened without the flag to create it, so a file
    // still missing throws there.
    if (const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        descriptor >= 0)
        close(descriptor);
    return file;
}

// Reads by position, so it fits a SELECT * on leaderboard_data, whose first column is the user.
LeaderboardUserData ReadEntry(SQLite::Statement& row) {
    return {row.getColumn(0).getString(), row.getColumn(1).getString(), row.getColumn(2).getString(),
            row.getColumn(3).getInt()};
}

} // namespace

/// The connection, with each statement prepared once.
class CloudStore::Database : public SQLite::Database {
public:
    explicit Database(const std::filesystem::path& file)
        : SQLite::Database(CreatedPrivate(file).string(), SQLite::OPEN_READWRITE, kBusyMilliseconds) {
        exec(kSchema);
    }

    /// Returns how many rows it changed.
    template <class... Values>
    int Run(const char* sql, const Values&... values) {
        return Bound(sql, values...).exec();
    }

    // Steps through the whole result before returning. What `read` returns must own its data,
    // since a column's memory lasts only until the next step.
    template <class Read, class... Values>
    auto Rows(const char* sql, Read read, const Values&... values) {
        SQLite::Statement& statement = Bound(sql, values...);
        std::vector<decltype(read(statement))> rows;
        while (statement.executeStep())
            rows.push_back(read(statement));
        return rows;
    }

    template <class Read, class... Values>
    auto Row(const char* sql, Read read, const Values&... values) {
        auto rows = Rows(sql, read, values...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    // IMMEDIATE takes the write lock at the start, so no other process can write between what
    // `change` reads and what it writes. A failing COMMIT is rolled back as well, and tryExec does
    // not throw, so the caller sees the first error.
    template <class Change>
    void Atomically(Change change) {
        exec("BEGIN IMMEDIATE");
        try {
            change();
            exec("COMMIT");
        } catch (...) {
            tryExec("ROLLBACK");
            throw;
        }
    }

private:
    template <class... Values>
    SQLite::Statement& Bound(const char* sql, const Values&... values) {
        // The statement is compiled on the first use of its text and found again afterwards. A
        // reset must come before binding, since SQLite refuses new values on a statement that is
        // still under way; tryReset also passes over the error of an earlier failed run.
        SQLite::Statement& statement = _statements.try_emplace(sql, *this, sql).first->second;
        statement.tryReset();
        [[maybe_unused]] int position = 0;
        (statement.bind(++position, values), ...);
        return statement;
    }

    // The keys don't copy the text, so the SQL must be string literals. As a member of the derived
    // class, the map is destroyed before the connection closes.
    std::map<std::string_view, SQLite::Statement> _statements;
};

CloudStore::CloudStore(const std::filesystem::path& file) : _database(std::make_unique<Database>(file)) {}

CloudStore::~CloudStore() = default;

CloudProtocol::Session CloudStore::CreateAnonymousUser() {
    std::unique_lock lock(_mutex);
    _database->Run("INSERT INTO users DEFAULT VALUES");
    // The id belongs to the connection's latest insert, so it is read under the same lock.
    // OpenSession locks again, and the mutex is not recursive, hence the unlock before it.
    const User user{_database->getLastInsertRowid()};
    lock.unlock();
    return OpenSession(user, "");
}

std::optional<CloudProtocol::Session> CloudStore::SignIn(const CloudProtocol::Credentials& credentials) {
    if (!FindAccount(credentials.name)) {
        if (const std::optional<User> created = CreateAccount(credentials))
            return OpenSession(*created, credentials.clientId);
    }
    // Reached when the name was there already, or when another caller took it between the lookup
    // and the insert. The password is then checked against the stored hash, whoever created the
    // account.
    const Account account = FindAccount(credentials.name).value();
    if (!Secrets::MatchesPassword(account.passwordHash, credentials.password))
        return std::nullopt;
    return OpenSession(account.user, credentials.clientId);
}

std::optional<CloudStore::User> CloudStore::FindUser(std::string_view token) {
    const std::string fingerprint = Secrets::Fingerprint(token);
    const std::lock_guard lock(_mutex);
    return _database->Row(
        "SELECT id, name FROM sessions JOIN users ON id = user WHERE fingerprint = ?",
        [](SQLite::Statement& row) {
            return User{row.getColumn(0).getInt64(), row.getColumn(1).getString()};
        },
        fingerprint);
}

std::optional<CloudUserData> CloudStore::GetSave(UserId user) {
    const auto read = [](SQLite::Statement& row) {
        return CloudUserData{row.getColumn(0).getString(), row.getColumn(1).getString(), row.getColumn(2).getString()};
    };
    const std::lock_guard lock(_mutex);
    return _database->Row("SELECT Data, Name, AvatarPath FROM user_data WHERE user = ?", read, user);
}

void CloudStore::SetSave(UserId user, const CloudUserData& save) {
    const std::lock_guard lock(_mutex);
    _database->Run("REPLACE INTO user_data VALUES (?, ?, ?, ?)", user, save.Data, save.Name, save.AvatarPath);
}

bool CloudStore::RenameSave(UserId user, const std::string& name) {
    const std::lock_guard lock(_mutex);
    // SQLite counts the rows matched, so giving a save the name it already has still returns true.
    return _database->Run("UPDATE user_data SET Name = ? WHERE user = ?", name, user) > 0;
}

std::optional<LeaderboardUserData> CloudStore::GetEntry(UserId user) {
    const std::lock_guard lock(_mutex);
    return _database->Row("SELECT * FROM leaderboard_data WHERE UserID = ?", ReadEntry, user);
}

void CloudStore::SetEntry(UserId user, const LeaderboardUserData& entry) {
    const std::lock_guard lock(_mutex);
    // The old score leaves the tally before the new one enters. Going from 300 to 500 takes one
    // from the four prefixes of 300 and adds one to those of 500; a first entry only adds.
    _database->Atomically([&] {
        if (const auto old = _database->Row("SELECT * FROM leaderboard_data WHERE UserID = ?", ReadEntry, user))
            Tally(old->StageScore, -1);
        _database->Run("REPLACE INTO leaderboard_data VALUES (?, ?, ?, ?)", user, entry.Name, entry.AvatarPath,
                       entry.StageScore);
        Tally(entry.StageScore, +1);
    });
}

std::vector<LeaderboardUserData> CloudStore::Top(int count) {
    const std::lock_guard lock(_mutex);
    return _database->Rows("SELECT * FROM leaderboard_data ORDER BY StageScore DESC, UserID LIMIT ?", ReadEntry, count);
}

int CloudStore::CountAbove(int score) {
    const auto read = [](SQLite::Statement& row) { return row.getColumn(0).getInt(); };
    const std::lock_guard lock(_mutex);
    int count = 0;
    for (const int shift : kTallyShifts) {
        const std::int64_t prefix = TallyPrefix(score, shift);
        // Each shift counts the scores that agree with this one in the higher bytes and are
        // greater in this byte. For 300, or 0x8000012C, shift 0 covers 0x8000012D to 0x800001FF
        // and shift 8 covers 0x800002 to 0x8000FF, so nothing is counted twice and equal scores
        // are left out. A sum over no rows is NULL, which getInt reads as 0.
        count += *_database->Row("SELECT sum(entries) FROM score_tally WHERE shift = ? AND prefix > ? AND prefix <= ?",
                                 read, shift, prefix, prefix | kLastOfByte);
    }
    return count;
}

CloudProtocol::Settings CloudStore::GetSettings() {
    const auto read = [](SQLite::Statement& row) {
        return std::pair(row.getColumn(0).getString(), row.getColumn(1).getString());
    };
    const std::lock_guard lock(_mutex);
    CloudProtocol::Settings settings;
    for (const auto& [key, value] : _database->Rows("SELECT key, value FROM settings ORDER BY key", read))
        settings[key] = value;
    return settings;
}

void CloudStore::SetSetting(const std::string& key, const std::string& value) {
    const std::lock_guard lock(_mutex);
    _database->Run("REPLACE INTO settings VALUES (?, ?)", key, value);
}

std::optional<CloudStore::Account> CloudStore::FindAccount(const std::string& name) {
    const auto read = [](SQLite::Statement& row) {
        return Account{{row.getColumn(0).getInt64(), row.getColumn(1).getString()}, row.getColumn(2).getString()};
    };
    const std::lock_guard lock(_mutex);
    return _database->Row("SELECT id, name, password_hash FROM users WHERE name = ?", read, name);
}

std::optional<CloudStore::User> CloudStore::CreateAccount(const CloudProtocol::Credentials& credentials) {
    // The slow hash is made outside the lock, so somebody else may take the name meanwhile.
    const std::string hash = Secrets::HashPassword(credentials.password);
    const std::lock_guard lock(_mutex);
    if (_database->Run("INSERT OR IGNORE INTO users (name, password_hash) VALUES (?, ?)", credentials.name, hash) == 0)
        return std::nullopt;
    return User{_database->getLastInsertRowid(), credentials.name};
}

// The table keeps the token's fingerprint, so the token itself can be handed out only here.
// Earlier sessions of the user stay valid.
CloudProtocol::Session CloudStore::OpenSession(const User& user, const std::string& clientId) {
    const std::string token = Secrets::NewToken();
    const std::lock_guard lock(_mutex);
    _database->Run("INSERT INTO sessions VALUES (?, ?, ?)", Secrets::Fingerprint(token), user.id, clientId);
    return {std::to_string(user.id), user.name, token};
}

void CloudStore::Tally(int score, int change) {
    for (const int shift : kTallyShifts) {
        // The first score with a prefix inserts the row with `change` as its count; later ones add
        // to it. A row that falls to 0 stays and adds nothing to a sum.
        _database->Run("INSERT INTO score_tally VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET entries = entries + ?3",
                       shift, TallyPrefix(score, shift), change);
    }
}

} // namespace fh
