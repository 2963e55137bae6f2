/*
 * Keeps the same store in one SQLite file. Changes go through a single writing connection under
 * `_mutex`, several statements at a time inside `Connection::Atomically`; plain reads borrow a
 * connection from `Readers` and take that mutex not at all. Both kinds prepare a statement at its
 * first use and keep it for the next. The constructor creates the tables and upgrades an older
 * file before the first call, and the readers rely on the writer having made the file and set its
 * write-ahead mode.
 */
#include "cloud/AccountNames.h"
#include "cloud/CloudDatabase.h"
#include "engine/core/Log.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <mutex>

namespace fh {

namespace {

// How long a connection waits for a lock that another one holds on the file before its statement
// throws.
constexpr int kBusyMilliseconds = 3000;

/// What the first version of the file held; every later change is a step of `kUpgrades`.
constexpr const char* kFirstSchema = R"(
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

/// Names are compared by their folded key, sessions expire when unused, and allowances are counted per address.
constexpr const char* kSecondSchema = R"(
    ALTER TABLE users ADD COLUMN name_key TEXT;
    CREATE UNIQUE INDEX users_by_key ON users (name_key);
    ALTER TABLE sessions ADD COLUMN last_used INTEGER NOT NULL DEFAULT 0;
    CREATE INDEX sessions_by_use ON sessions (last_used);
    CREATE TABLE allowances (
        key TEXT PRIMARY KEY, level REAL NOT NULL, at INTEGER NOT NULL, drained INTEGER NOT NULL) WITHOUT ROWID;
    CREATE INDEX allowances_by_drain ON allowances (drained);
)";

// Kept in the file as `user_version`. A new file says 0, so it gets `kFirstSchema` and then the
// same upgrade as an old one.
constexpr int kVersion = 2;

/// SQLite would create the file readable by all.
const std::filesystem::path& CreatedPrivate(const std::filesystem::path& file) {
    // O_EXCL makes this fail on a file that exists, which keeps its mode and contents. Failure is
    // passed over here, since opening the database reports a file that cannot be used. An empty
    // file is a valid empty database.
    if (const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        descriptor >= 0)
        close(descriptor);
    return file;
}

// Seconds, the unit in which `last_used` is kept. Only the upgrade asks the clock; the other
// methods are given the time.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Goes by the column order of `leaderboard_data`, as its callers select `*`. SQLite turns the
// integer id into text.
LeaderboardUserData ReadEntry(SQLite::Statement& row) {
    return {row.getColumn(0).getString(), row.getColumn(1).getString(), row.getColumn(2).getString(),
            row.getColumn(3).getInt()};
}

/// A connection with each statement prepared once.
class Connection : public SQLite::Database {
public:
    enum class Use { Write, Read };

    // Only the writer creates the file. A reader opens it read-write as well, but `query_only`
    // makes any change through it fail.
    Connection(const std::filesystem::path& file, Use use)
        : SQLite::Database(use == Use::Write ? CreatedPrivate(file).string() : file.string(), SQLite::OPEN_READWRITE,
                           kBusyMilliseconds) {
        if (use == Use::Read)
            exec("PRAGMA query_only = ON");
    }

    /// Returns how many rows it changed.
    template <class... Values>
    int Run(const char* sql, const Values&... values) {
        // For statements that give no rows. Callers tell by 0 that an insert was ignored or an
        // update found nothing.
        return Bound(sql, values...).exec();
    }

    template <class Read, class... Values>
    auto Rows(const char* sql, Read read, const Values&... values) {
        // `read` has to copy what it needs, since the next step overwrites the row. All rows are
        // fetched before this returns, so the statement is finished and callers may run others
        // while they go through the result.
        SQLite::Statement& statement = Bound(sql, values...);
        std::vector<decltype(read(statement))> rows;
        while (statement.executeStep())
            rows.push_back(read(statement));
        return rows;
    }

    template <class Read, class... Values>
    auto Row(const char* sql, Read read, const Values&... values) {
        // Fetches all rows and keeps the first, so it is meant for queries that give one at most.
        auto rows = Rows(sql, read, values...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    template <class Change>
    void Atomically(Change change) {
        // Takes the write lock at the start. A transaction that began by reading could fail when
        // it came to write, if another connection had written in between. It cannot be nested, as
        // SQLite refuses a BEGIN inside a transaction.
        exec("BEGIN IMMEDIATE");
        try {
            change();
            exec("COMMIT");
        } catch (...) {
            // Does not throw, so the caller gets the error that caused the rollback. A failed
            // COMMIT comes here too.
            tryExec("ROLLBACK");
            throw;
        }
    }

private:
    template <class... Values>
    SQLite::Statement& Bound(const char* sql, const Values&... values) {
        // Found by the text itself, so two methods with the same SQL share one statement. The key
        // only points at the text, which must therefore outlive the connection, as string literals
        // do.
        SQLite::Statement& statement = _statements.try_emplace(sql, *this, sql).first->second;
        // A statement must be reset before it is bound again. A plain reset would report the error
        // of the last run once more, and one failed insert would spoil the next.
        statement.tryReset();
        [[maybe_unused]] int position = 0;
        (statement.bind(++position, values), ...);
        return statement;
    }

    // Destroyed before the base class closes the database, as its statements have to be.
    std::map<std::string_view, SQLite::Statement> _statements;
};

/// Connections that only read, as many as threads have read at once. In write-ahead mode each reads what was
/// committed when it began, beside the others and beside the writer, so that reads do not queue behind one another.
class Readers {
public:
    explicit Readers(std::filesystem::path file) : _file(std::move(file)) {}

    template <class Read>
    auto With(Read read) {
        // Borrowed outside the `try`: if opening fails, there is nothing to give back.
        std::unique_ptr<Connection> connection = Borrow();
        // Runs after a failure as well, so that the connection is used again instead of being
        // opened anew.
        const auto giveBack = [&] {
            const std::lock_guard lock(_mutex);
            _idle.push_back(std::move(connection));
        };
        try {
            auto result = read(*connection);
            giveBack();
            return result;
        } catch (...) {
            giveBack();
            throw;
        }
    }

private:
    std::unique_ptr<Connection> Borrow() {
        {
            const std::lock_guard lock(_mutex);
            if (!_idle.empty()) {
                std::unique_ptr<Connection> connection = std::move(_idle.back());
                _idle.pop_back();
                return connection;
            }
        }
        // Opened after the lock is released, so others can borrow meanwhile. There is no upper
        // limit, and connections stay open until `Readers` is destroyed.
        return std::make_unique<Connection>(_file, Connection::Use::Read);
    }

    const std::filesystem::path _file;
    std::mutex _mutex;
    std::vector<std::unique_ptr<Connection>> _idle;
};

/// One connection that writes, used by one thread at a time, and others that read.
class SqliteDatabase : public CloudDatabase {
public:
    explicit SqliteDatabase(const std::filesystem::path& file) : _db(file, Connection::Use::Write), _readers(file) {
        // Runs at every start, hence the IF NOT EXISTS, and outside a transaction, since SQLite
        // cannot change the journal mode within one.
        _db.exec(kFirstSchema);
        // The version is read, the steps run and the new version stored as one change. A failure
        // leaves the file at its old version, and a second process waits, then finds the work
        // done.
        _db.Atomically([&] { Upgrade(); });
    }

    UserId CreateAnonymousUser() override {
        // Held until the id is read: the last row id belongs to the connection, and another insert
        // would replace it.
        const std::lock_guard lock(_mutex);
        _db.Run("INSERT INTO users DEFAULT VALUES");
        return _db.getLastInsertRowid();
    }

    std::optional<UserId> CreateAccount(const std::string& name, const std::string& key,
                                        const std::string& passwordHash) override {
        const std::lock_guard lock(_mutex);
        // An insert is ignored when the key or the name itself is taken. The count has to be
        // checked first, since the last row id would then still be that of an earlier insert.
        if (_db.Run("INSERT OR IGNORE INTO users (name, name_key, password_hash) VALUES (?, ?, ?)", name, key,
                    passwordHash) == 0)
            return std::nullopt;
        return _db.getLastInsertRowid();
    }

    std::optional<Account> FindAccount(const std::string& key) override {
        const auto read = [](SQLite::Statement& row) {
            return Account{{row.getColumn(0).getInt64(), row.getColumn(1).getString()}, row.getColumn(2).getString()};
        };
        return _readers.With([&](Connection& db) {
            return db.Row("SELECT id, name, password_hash FROM users WHERE name_key = ?", read, key);
        });
    }

    void AddSession(const std::string& fingerprint, UserId user, const std::string& client, std::int64_t now,
                    std::int64_t unusedSince) override {
        const std::lock_guard lock(_mutex);
        // A fingerprint that is already there makes the insert throw, and the deletions are undone
        // with it.
        _db.Atomically([&] {
            _db.Run("DELETE FROM sessions WHERE last_used < ?", unusedSince);
            _db.Run("INSERT INTO sessions (fingerprint, user, client, last_used) VALUES (?, ?, ?, ?)", fingerprint,
                    user, client, now);
        });
    }

    std::optional<User> UseSession(const std::string& fingerprint, std::int64_t now, std::int64_t unusedSince,
                                   std::int64_t touchBefore) override {
        const auto read = [](SQLite::Statement& row) {
            return std::pair(User{row.getColumn(0).getInt64(), row.getColumn(1).getString()},
                             row.getColumn(2).getInt64());
        };
        // Looked up through a reader, so that a request with a freshly used session never waits
        // for the writer. Only a session last used before `touchBefore` takes the mutex below.
        const auto found = _readers.With([&](Connection& db) {
            return db.Row("SELECT id, name, last_used FROM sessions JOIN users ON id = user WHERE fingerprint = ?",
                          read, fingerprint);
        });
        if (!found || found->second < unusedSince)
            return std::nullopt;
        if (found->second < touchBefore) {
            const std::lock_guard lock(_mutex);
            _db.Run("UPDATE sessions SET last_used = ? WHERE fingerprint = ?", now, fingerprint);
        }
        return found->first;
    }

    bool TakeAllowance(const std::string& key, const Allowance& allowance, std::int64_t now) override {
        const auto read = [](SQLite::Statement& row) {
            return std::pair(row.getColumn(0).getDouble(), row.getColumn(1).getInt64());
        };
        const std::lock_guard lock(_mutex);
        bool allowed = false;
        // Reads and writes in one step, so two calls cannot both use the last of an allowance.
        // With a burst of 3 and 0.25 per second, a new key at 50 goes from level 0 to 1 and is
        // drained at 50 + 1 / 0.25 = 54. A call at 55 deletes the row, whose level would be 0 by
        // then anyway.
        _db.Atomically([&] {
            double level = 0;
            if (const auto last = _db.Row("SELECT level, at FROM allowances WHERE key = ?", read, key))
                level = std::max(0.0, last->first - static_cast<double>(now - last->second) * allowance.perSecond);
            allowed = level + 1 <= allowance.burst;
            // A bucket that has drained says nothing any more.
            const auto drained = now + static_cast<std::int64_t>(std::ceil((level + 1) / allowance.perSecond));
            // A refusal leaves the old level and time as they were, so it costs nothing.
            if (allowed)
                _db.Run("REPLACE INTO allowances VALUES (?, ?, ?, ?)", key, level + 1, now, drained);
            _db.Run("DELETE FROM allowances WHERE drained < ?", now);
        });
        return allowed;
    }

    std::optional<CloudUserData> GetSave(UserId user) override {
        const auto read = [](SQLite::Statement& row) {
            return CloudUserData{row.getColumn(0).getString(), row.getColumn(1).getString(),
                                 row.getColumn(2).getString()};
        };
        return _readers.With([&](Connection& db) {
            return db.Row("SELECT Data, Name, AvatarPath FROM user_data WHERE user = ?", read, user);
        });
    }

    void SetSave(UserId user, const CloudUserData& save) override {
        const std::lock_guard lock(_mutex);
        // Replaces the whole row, or adds it for a user without a save.
        _db.Run("REPLACE INTO user_data VALUES (?, ?, ?, ?)", user, save.Data, save.Name, save.AvatarPath);
    }

    bool RenameSave(UserId user, const std::string& name) override {
        const std::lock_guard lock(_mutex);
        // False when the user has no save to rename.
        return _db.Run("UPDATE user_data SET Name = ? WHERE user = ?", name, user) > 0;
    }

    std::optional<LeaderboardUserData> GetEntry(UserId user) override {
        return _readers.With(
            [&](Connection& db) { return db.Row("SELECT * FROM leaderboard_data WHERE UserID = ?", ReadEntry, user); });
    }

    void SetEntry(UserId user, const LeaderboardUserData& entry) override {
        // The old score is read through `_db`, within the transaction, so it is the one that the
        // tally holds. An entry that goes from 700 to 900 takes one off the rows for 700 and adds
        // one to those for 900; a row that both share ends as it was.
        const std::lock_guard lock(_mutex);
        _db.Atomically([&] {
            if (const auto old = _db.Row("SELECT * FROM leaderboard_data WHERE UserID = ?", ReadEntry, user))
                Tally(old->StageScore, -1);
            _db.Run("REPLACE INTO leaderboard_data VALUES (?, ?, ?, ?)", user, entry.Name, entry.AvatarPath,
                    entry.StageScore);
            Tally(entry.StageScore, +1);
        });
    }

    std::vector<LeaderboardUserData> Top(int count) override {
        return _readers.With([&](Connection& db) {
            // The id decides between equal scores, so the order is the same on every call.
            return db.Rows("SELECT * FROM leaderboard_data ORDER BY StageScore DESC, UserID LIMIT ?", ReadEntry, count);
        });
    }

    int CountAbove(int score) override {
        const auto read = [](SQLite::Statement& row) { return row.getColumn(0).getInt(); };
        return _readers.With([&](Connection& db) {
            // One transaction, so that a change between the steps is seen by all of them or none.
            SQLite::Transaction reading(db, SQLite::TransactionBehavior::DEFERRED);
            int count = 0;
            for (const int shift : ScoreTally::kShifts) {
                const std::int64_t prefix = ScoreTally::Prefix(score, shift);
                // A sum without GROUP BY always gives one row, so the result can be dereferenced.
                // With no matching rows it is NULL, which reads as 0.
                count += *db.Row("SELECT sum(entries) FROM score_tally WHERE shift = ? AND prefix > ? AND prefix <= ?",
                                 read, shift, prefix, prefix | ScoreTally::kLastOfByte);
            }
            reading.commit();
            return count;
        });
    }

    CloudProtocol::Settings GetSettings() override {
        const auto read = [](SQLite::Statement& row) {
            return std::pair(row.getColumn(0).getString(), row.getColumn(1).getString());
        };
        CloudProtocol::Settings settings;
        // The rows are copied out before the loop, so the reader is back with the others by then.
        for (const auto& [key, value] : _readers.With(
                 [&](Connection& db) { return db.Rows("SELECT key, value FROM settings ORDER BY key", read); }))
            settings[key] = value;
        return settings;
    }

    void SetSetting(const std::string& key, const std::string& value) override {
        const std::lock_guard lock(_mutex);
        _db.Run("REPLACE INTO settings VALUES (?, ?)", key, value);
    }

private:
    void Upgrade() {
        const int version = _db.execAndGet("PRAGMA user_version").getInt();
        if (version >= kVersion)
            return;
        // Versions 0 and 1 both take this step. A later step would follow with its own condition,
        // so that an old file passes through them in order.
        if (version < 2) {
            _db.exec(kSecondSchema);
            // The sessions of before were made at no known time, so they all start their lifetime now.
            _db.Run("UPDATE sessions SET last_used = ?", Now());
            const auto read = [](SQLite::Statement& row) {
                return std::pair(row.getColumn(0).getInt64(), row.getColumn(1).getString());
            };
            // Of two old names that now read alike, the older account keeps the name.
            for (const auto& [id, name] :
                 _db.Rows("SELECT id, name FROM users WHERE name IS NOT NULL ORDER BY id", read)) {
                // The unique index turns the second of two equal keys into an ignored update,
                // which changes 0 rows. If accounts 3 and 9 read alike, 3 gets the key and 9 keeps
                // NULL, so `FindAccount` cannot find it. A name without a key of its own is used
                // as it stands.
                if (_db.Run("UPDATE OR IGNORE users SET name_key = ? WHERE id = ?",
                            AccountNames::KeyOf(name).value_or(name), id) == 0)
                    Log::Warning("Account {} reads like an older account's name, and can no longer sign in", id);
            }
        }
        _db.exec(fmt::format("PRAGMA user_version = {}", kVersion));
    }

    // Adds `change` to one row per shift, making the row if needed. `SetEntry` calls it inside its
    // transaction, so entry and tally change together.
    void Tally(int score, int change) {
        for (const int shift : ScoreTally::kShifts) {
            _db.Run("INSERT INTO score_tally VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET entries = entries + ?3",
                    shift, ScoreTally::Prefix(score, shift), change);
        }
    }

    // Guards `_db` and its statements; `_readers` has a lock of its own.
    std::mutex _mutex;
    // Declared before `_readers` and so built first.
    Connection _db;
    Readers _readers;
};

} // namespace

// Creates or upgrades the file before it returns, and throws if that fails.
std::unique_ptr<CloudDatabase> OpenSqliteDatabase(const std::filesystem::path& file) {
    return std::make_unique<SqliteDatabase>(file);
}

} // namespace fh
