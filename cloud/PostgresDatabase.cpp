/*
 * Keeps users, sessions, saves, leaderboard, allowances and settings in a PostgreSQL database.
 * Each method of the store hands a body to `Pool::Change`, which borrows a connection, runs the
 * body in a transaction, commits and gives the connection back; a lost connection or a conflict
 * makes it run the whole body again. The bodies name statements from `kStatements`, which are
 * prepared on each connection as it opens. The constructor brings the schema up to date before
 * another call can reach the pool. Other servers may work on the same rows, so what must not
 * interleave is kept apart by locks in the database.
 */
#include "cloud/CloudDatabase.h"
#include "engine/core/Log.h"

#include <pqxx/pqxx>

#include <poll.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace fh {

namespace {

/// Each step brings the schema one version on; a database that has fewer steps behind it gets the rest at start.
/// Texts that a client chooses are kept as bytes, since PostgreSQL's text would refuse some that SQLite keeps.
constexpr std::array kSchemaSteps{
    R"(
    CREATE TABLE users (
        id BIGSERIAL PRIMARY KEY, name TEXT, name_key TEXT UNIQUE, password_hash TEXT);
    CREATE TABLE sessions (
        fingerprint TEXT PRIMARY KEY, user_id BIGINT NOT NULL, client BYTEA NOT NULL, last_used BIGINT NOT NULL);
    CREATE INDEX sessions_by_use ON sessions (last_used);
    CREATE TABLE user_data (
        user_id BIGINT PRIMARY KEY, data BYTEA NOT NULL, name BYTEA NOT NULL, avatar_path BYTEA NOT NULL);
    CREATE TABLE leaderboard_data (
        user_id BIGINT PRIMARY KEY, name BYTEA NOT NULL, avatar_path BYTEA NOT NULL, stage_score INTEGER NOT NULL);
    CREATE INDEX leaderboard_order ON leaderboard_data (stage_score DESC, user_id);
    CREATE TABLE score_tally (
        shift INTEGER, prefix BIGINT, entries BIGINT NOT NULL, PRIMARY KEY (shift, prefix));
    CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);
    CREATE TABLE allowances (
        key TEXT PRIMARY KEY, level DOUBLE PRECISION NOT NULL, at BIGINT NOT NULL, drained BIGINT NOT NULL);
    CREATE INDEX allowances_by_drain ON allowances (drained);
)",
};

/// Held while the schema is changed, so that servers that start together do it once.
constexpr std::int64_t kSchemaLock = 0x46617276616e;
// Counts connections lent out as well as idle ones: with 16 threads at work, a seventeenth waits
// in `Pool::Borrow` until one is done.
constexpr std::size_t kMostConnections = 16;
// Four tries with pauses of 50, 100 and 200 ms between them, so a call that keeps failing sleeps
// 350 ms in all before it throws.
constexpr int kAttempts = 4;
constexpr auto kFirstPause = std::chrono::milliseconds(50);

// Called by name, with values bound by position. The inserts that list no columns depend on the
// column order in `kSchemaSteps`, and the code that reads a result depends on the order in its
// SELECT, so these have to change together.
const std::map<std::string, std::string> kStatements{
    {"create_user", "INSERT INTO users DEFAULT VALUES RETURNING id"},
    {"create_account", "INSERT INTO users (name, name_key, password_hash) VALUES ($1, $2, $3) "
                       "ON CONFLICT (name_key) DO NOTHING RETURNING id"},
    {"find_account", "SELECT id, name, password_hash FROM users WHERE name_key = $1"},
    {"drop_sessions", "DELETE FROM sessions WHERE last_used < $1"},
    // The same token twice is a retried request whose first try went through.
    {"add_session", "INSERT INTO sessions VALUES ($1, $2, $3, $4) ON CONFLICT DO NOTHING"},
    {"find_session", "SELECT id, coalesce(name, ''), last_used FROM sessions JOIN users ON id = user_id "
                     "WHERE fingerprint = $1"},
    {"touch_session", "UPDATE sessions SET last_used = $1 WHERE fingerprint = $2 AND last_used < $1"},
    {"open_allowance", "INSERT INTO allowances VALUES ($1, 0, $2, $2) ON CONFLICT DO NOTHING"},
    {"read_allowance", "SELECT level, at FROM allowances WHERE key = $1 FOR UPDATE"},
    {"write_allowance", "UPDATE allowances SET level = $2, at = $3, drained = $4 WHERE key = $1"},
    {"drop_allowances", "DELETE FROM allowances WHERE drained < $1"},
    {"get_save", "SELECT data, name, avatar_path FROM user_data WHERE user_id = $1"},
    {"set_save", "INSERT INTO user_data VALUES ($1, $2, $3, $4) ON CONFLICT (user_id) DO UPDATE "
                 "SET data = excluded.data, name = excluded.name, avatar_path = excluded.avatar_path"},
    {"rename_save", "UPDATE user_data SET name = $2 WHERE user_id = $1"},
    {"lock_user", "SELECT pg_advisory_xact_lock($1)"},
    {"get_entry", "SELECT user_id::text, name, avatar_path, stage_score FROM leaderboard_data WHERE user_id = $1"},
    {"set_entry", "INSERT INTO leaderboard_data VALUES ($1, $2, $3, $4) ON CONFLICT (user_id) DO UPDATE "
                  "SET name = excluded.name, avatar_path = excluded.avatar_path, stage_score = excluded.stage_score"},
    {"tally", "INSERT INTO score_tally VALUES ($1, $2, $3) ON CONFLICT (shift, prefix) DO UPDATE "
              "SET entries = score_tally.entries + excluded.entries"},
    {"top", "SELECT user_id::text, name, avatar_path, stage_score FROM leaderboard_data "
            "ORDER BY stage_score DESC, user_id LIMIT $1"},
    {"count_above", "SELECT coalesce(sum(entries), 0) FROM score_tally WHERE "
                    "(shift = 0 AND prefix > $1 AND prefix <= $2) OR (shift = 8 AND prefix > $3 AND prefix <= $4) OR "
                    "(shift = 16 AND prefix > $5 AND prefix <= $6) OR (shift = 24 AND prefix > $7 AND prefix <= $8)"},
    // Ordered by bytes, as SQLite orders them, whatever the database's collation.
    {"get_settings", R"(SELECT key, value FROM settings ORDER BY key COLLATE "C")"},
    {"set_setting", "INSERT INTO settings VALUES ($1, $2) ON CONFLICT (key) DO UPDATE SET value = excluded.value"},
};

// The size goes along, so that a zero byte inside the text does not end it.
pqxx::binarystring Bytes(const std::string& text) {
    return pqxx::binarystring(text.data(), text.size());
}

// The reverse of `Bytes`, for BYTEA columns: it undoes the escaping in which they arrive.
std::string Text(const pqxx::field& field) {
    return pqxx::binarystring(field).str();
}

// Expects the columns as `get_entry` and `top` select them: the id already cast to text, two BYTEA
// columns, then the score.
LeaderboardUserData ReadEntry(const pqxx::row& row) {
    return {row[0].as<std::string>(), Text(row[1]), Text(row[2]), row[3].as<int>()};
}

/// Connections, each used by one thread at a time, with their statements prepared. A connection that breaks is
/// replaced, and what it was doing is done again on another.
class Pool {
public:
    // Opens nothing yet; the first `Borrow` does.
    explicit Pool(std::string connection) : _connection(std::move(connection)) {}

    /// Runs `change` in a transaction of its own, and commits it.
    template <class Body>
    auto Change(Body body) {
        // `body` has to return a value, which is why some bodies end in `return 0`. It may run
        // more than once, so whatever it gathers must start afresh inside it. If it throws, `work`
        // is destroyed without a commit and the transaction is rolled back.
        return Attempt([&](pqxx::connection& database) {
            pqxx::work work(database);
            auto result = body(work);
            work.commit();
            return result;
        });
    }

    /// Runs `use` on a connection until it ends without a lost connection or a conflict, a few times at most.
    template <class Use>
    auto Attempt(Use use) {
        auto pause = kFirstPause;
        for (int attempt = 1;; ++attempt) {
            // Declared outside the `try` so that the handlers can reach it. It is still null when
            // `Borrow` itself failed; `Drop` and `GiveBack` then do nothing, since `Borrow` has
            // already taken its place off the count.
            std::unique_ptr<pqxx::connection> database;
            try {
                database = Borrow();
                auto result = use(*database);
                GiveBack(std::move(database));
                return result;
            } catch (const pqxx::broken_connection& error) {
                Drop(std::move(database));
                Retry(attempt, error, "The database connection broke");
            } catch (const pqxx::in_doubt_error& error) {
                // Every change here may be made twice without harm (at worst an anonymous user is left unused), so
                // one whose end is unknown is made again.
                Drop(std::move(database));
                Retry(attempt, error, "The database connection broke");
            } catch (const pqxx::transaction_rollback& error) {
                // A transaction turned back by a deadlock or a serialization conflict leaves its
                // connection usable, so that one returns to the pool.
                GiveBack(std::move(database));
                Retry(attempt, error, "The database turned a transaction back");
            } catch (...) {
                // Any other error, such as a `runtime_error` from the body, is not tried again and
                // goes straight to the caller.
                GiveBack(std::move(database));
                throw;
            }
            // By now the connection is handed back or dropped, so the pause keeps no other thread
            // from using its place.
            std::this_thread::sleep_for(pause);
            pause *= 2;
        }
    }

private:
    // Returns while tries are left. On the fourth failure it throws out of the handler, which ends
    // the loop in `Attempt`, and the caller sees a plain `runtime_error` instead of the driver's
    // own type.
    static void Retry(int attempt, const std::exception& error, const char* what) {
        Log::Warning("{}: {}", what, error.what());
        if (attempt >= kAttempts)
            throw std::runtime_error(fmt::format("{} {} times", what, attempt));
    }

    // Takes the connection given back last, or opens one when none is idle. Waits while 16 are in
    // use.
    std::unique_ptr<pqxx::connection> Borrow() {
        std::unique_lock lock(_mutex);
        _returned.wait(lock, [&] { return !_idle.empty() || _open < kMostConnections; });
        while (!_idle.empty()) {
            auto database = std::move(_idle.back());
            _idle.pop_back();
            // A connection that the server closed while it lay idle is discarded here, before a
            // body can fail on it. The check does not block, so it can be made under the lock.
            if (IsAlive(*database))
                return database;
            --_open;
        }
        // The place is counted before the lock is let go: threads that open connections at the
        // same time cannot pass the limit together, and the slow connecting holds nobody up.
        ++_open;
        lock.unlock();
        try {
            auto database = std::make_unique<pqxx::connection>(_connection);
            // Prepared statements belong to one database session, so a new connection needs the
            // full set.
            for (const auto& [name, sql] : kStatements)
                database->prepare(name, sql);
            return database;
        } catch (...) {
            // Hands back the place counted above. Without this, 16 failed openings would leave
            // every later call waiting for good.
            Forget();
            throw;
        }
    }

    /// An idle connection has nothing to read, unless the database has said goodbye and closed it.
    static bool IsAlive(const pqxx::connection& database) {
        pollfd socket{.fd = database.sock(), .events = POLLIN};
        // With a timeout of 0, `poll` only looks. Hang-ups and errors are reported without being
        // asked for, so they too make the result differ from 0.
        return socket.fd >= 0 && poll(&socket, 1, 0) == 0;
    }

    void GiveBack(std::unique_ptr<pqxx::connection> database) {
        if (!database)
            return;
        {
            const std::lock_guard lock(_mutex);
            // A connection that has closed in the meantime only gives up its place. Either way one
            // waiting thread can go on, with an idle connection or with room to open one.
            if (database->is_open())
                _idle.push_back(std::move(database));
            else
                --_open;
        }
        _returned.notify_one();
    }

    // The connection closes when the parameter goes out of scope. Null means that `Borrow` has
    // already called `Forget`.
    void Drop(std::unique_ptr<pqxx::connection> database) {
        if (database)
            Forget();
    }

    void Forget() {
        {
            const std::lock_guard lock(_mutex);
            --_open;
        }
        _returned.notify_one();
    }

    std::string _connection;
    std::mutex _mutex;
    std::condition_variable _returned;
    // Used as a stack, guarded by `_mutex` together with `_open`.
    std::vector<std::unique_ptr<pqxx::connection>> _idle;
    // Idle, lent and just opening connections together. Whoever destroys one must lower this, or
    // the pool shrinks.
    std::size_t _open = 0;
};

/// The store's rows in PostgreSQL, where several servers may share them.
class PostgresDatabase : public CloudDatabase {
public:
    explicit PostgresDatabase(std::string connection) : _pool(std::move(connection)) {
        _pool.Attempt([](pqxx::connection& database) {
            pqxx::work work(database);
            // Held until the transaction ends. A server that waited here reads the version only
            // afterwards, and at read committed it then sees what the first one stored.
            work.exec_params("SELECT pg_advisory_xact_lock($1)", kSchemaLock);
            work.exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
            const pqxx::result rows = work.exec("SELECT version FROM schema_version");
            // The version is the number of steps done, so a new step belongs at the end of
            // `kSchemaSteps`. With one step there, a new database has no row, counts as 0, runs
            // step 0 and stores 1; at the next start the loop runs nothing.
            const std::size_t version = rows.empty() ? 0 : rows[0][0].as<std::size_t>();
            if (version > kSchemaSteps.size())
                throw std::runtime_error("The database was made by a later version of the server");
            for (std::size_t step = version; step < kSchemaSteps.size(); ++step)
                work.exec(kSchemaSteps[step]);
            // Deleting first leaves exactly one row, whether or not there was one before.
            work.exec("DELETE FROM schema_version");
            work.exec_params("INSERT INTO schema_version VALUES ($1)", kSchemaSteps.size());
            work.commit();
            return 0;
        });
    }

    UserId CreateAnonymousUser() override {
        // Name and key stay NULL, and UNIQUE lets any number of NULL keys stand side by side.
        return _pool.Change([](pqxx::work& work) { return work.exec_prepared1("create_user")[0].as<UserId>(); });
    }

    std::optional<UserId> CreateAccount(const std::string& name, const std::string& key,
                                        const std::string& passwordHash) override {
        return _pool.Change([&](pqxx::work& work) -> std::optional<UserId> {
            // RETURNING gives a row only for an insert that took place, so no row means that the
            // key is taken.
            const pqxx::result rows = work.exec_prepared("create_account", name, key, passwordHash);
            return rows.empty() ? std::nullopt : std::optional(rows[0][0].as<UserId>());
        });
    }

    std::optional<Account> FindAccount(const std::string& key) override {
        return _pool.Change([&](pqxx::work& work) -> std::optional<Account> {
            const pqxx::result rows = work.exec_prepared("find_account", key);
            if (rows.empty())
                return std::nullopt;
            // Only `create_account` sets a key, and it sets the name and the hash along with it,
            // so these conversions do not meet a NULL.
            return Account{{rows[0][0].as<UserId>(), rows[0][1].as<std::string>()}, rows[0][2].as<std::string>()};
        });
    }

    void AddSession(const std::string& fingerprint, UserId user, const std::string& client, std::int64_t now,
                    std::int64_t unusedSince) override {
        _pool.Change([&](pqxx::work& work) {
            // Expired sessions are deleted only here; `UseSession` merely refuses them.
            work.exec_prepared("drop_sessions", unusedSince);
            work.exec_prepared("add_session", fingerprint, user, Bytes(client), now);
            return 0;
        });
    }

    std::optional<User> UseSession(const std::string& fingerprint, std::int64_t now, std::int64_t unusedSince,
                                   std::int64_t touchBefore) override {
        return _pool.Change([&](pqxx::work& work) -> std::optional<User> {
            const pqxx::result rows = work.exec_prepared("find_session", fingerprint);
            // A session last used exactly at `unusedSince` still counts.
            if (rows.empty() || rows[0][2].as<std::int64_t>() < unusedSince)
                return std::nullopt;
            // Spares a write on each request. With `now` 10000 and `touchBefore` 9000, a session
            // last used at 9500 is left alone, and one last used at 8000 is set to 10000. The
            // statement checks the time again, so a slower request cannot set it back.
            if (rows[0][2].as<std::int64_t>() < touchBefore)
                work.exec_prepared("touch_session", now, fingerprint);
            return User{rows[0][0].as<UserId>(), rows[0][1].as<std::string>()};
        });
    }

    bool TakeAllowance(const std::string& key, const Allowance& allowance, std::int64_t now) override {
        return _pool.Change([&](pqxx::work& work) {
            // A new key first gets an empty row, so that the FOUR UPDATE read below has something
            // to lock and two calls for one key take turns.
            work.exec_prepared("open_allowance", key, now);
            const pqxx::row last = work.exec_prepared1("read_allowance", key);
            // The level drains with time and never below zero. With a burst of 5 and 0.5 per
            // second, a level of 4.5 stored at 100 is 3 at 103. The call is allowed, as 4 is
            // within 5, and stores level 4, drained at 103 + 4 / 0.5 = 111. `perSecond` must be
            // above zero, since it divides.
            const double level =
                std::max(0.0, last[0].as<double>() -
                                  static_cast<double>(now - last[1].as<std::int64_t>()) * allowance.perSecond);
            const bool allowed = level + 1 <= allowance.burst;
            const auto drained = now + static_cast<std::int64_t>(std::ceil((level + 1) / allowance.perSecond));
            // A refused call writes nothing, so it does not put off the moment when the next one
            // is allowed.
            if (allowed)
                work.exec_prepared("write_allowance", key, level + 1, now, drained);
            // Rows past their drained time would read as level 0, just like a new key, so they can
            // go.
            work.exec_prepared("drop_allowances", now);
            return allowed;
        });
    }

    std::optional<CloudUserData> GetSave(UserId user) override {
        return _pool.Change([&](pqxx::work& work) -> std::optional<CloudUserData> {
            const pqxx::result rows = work.exec_prepared("get_save", user);
            if (rows.empty())
                return std::nullopt;
            return CloudUserData{Text(rows[0][0]), Text(rows[0][1]), Text(rows[0][2])};
        });
    }

    void SetSave(UserId user, const CloudUserData& save) override {
        _pool.Change([&](pqxx::work& work) {
            // The count is returned only because `Change` needs a value.
            return work.exec_prepared("set_save", user, Bytes(save.Data), Bytes(save.Name), Bytes(save.AvatarPath))
                .affected_rows();
        });
    }

    bool RenameSave(UserId user, const std::string& name) override {
        // False means that the user has no save. The name in the leaderboard is not touched.
        return _pool.Change(
            [&](pqxx::work& work) { return work.exec_prepared("rename_save", user, Bytes(name)).affected_rows() > 0; });
    }

    std::optional<LeaderboardUserData> GetEntry(UserId user) override {
        return _pool.Change([&](pqxx::work& work) -> std::optional<LeaderboardUserData> {
            const pqxx::result rows = work.exec_prepared("get_entry", user);
            return rows.empty() ? std::nullopt : std::optional(ReadEntry(rows[0]));
        });
    }

    // Replaces the entry and moves its score in `score_tally` within one transaction, so that
    // `CountAbove` never sees one without the other. The lock is on the user's id rather than on a
    // row, because a first entry has no row to lock yet.
    void SetEntry(UserId user, const LeaderboardUserData& entry) override {
        _pool.Change([&](pqxx::work& work) {
            // Two writes of one user's entry at once would both take the same old score off the tally.
            work.exec_prepared("lock_user", user);
            // Sums the changes per tally row before writing. If a score of 500 is stored again as
            // 500, each row gets -1 and +1, comes to 0 and is skipped below.
            std::map<std::pair<int, std::int64_t>, int> changes;
            // Has to come after the lock: only then is the score read here the one that the last
            // writer added to the tally.
            if (const pqxx::result old = work.exec_prepared("get_entry", user); !old.empty())
                AddToTally(changes, old[0][3].as<int>(), -1);
            AddToTally(changes, entry.StageScore, +1);
            work.exec_prepared("set_entry", user, Bytes(entry.Name), Bytes(entry.AvatarPath), entry.StageScore);
            // In one order for every writer, so that two never wait on each other.
            for (const auto& [row, change] : changes) {
                if (change != 0)
                    work.exec_prepared("tally", row.first, row.second, change);
            }
            return 0;
        });
    }

    // Equal scores are ordered by the smaller id, which makes the order definite and matches the
    // `leaderboard_order` index.
    std::vector<LeaderboardUserData> Top(int count) override {
        return _pool.Change([&](pqxx::work& work) {
            std::vector<LeaderboardUserData> entries;
            for (const pqxx::row& row : work.exec_prepared("top", count))
                entries.push_back(ReadEntry(row));
            return entries;
        });
    }

    // Adds up tally rows instead of counting entries, so the work does not grow with each entry
    // above the score.
    int CountAbove(int score) override {
        std::array<std::int64_t, 2 * ScoreTally::kShifts.size()> bounds;
        for (std::size_t index = 0; index < ScoreTally::kShifts.size(); ++index) {
            // Each shift gets a pair of bounds: the score's own prefix, which is left out, and the
            // last prefix that counts, which is included. The statement names the shifts 0, 8, 16
            // and 24 itself and takes the bounds by position, so `kShifts` has to list them in
            // that order.
            bounds[2 * index] = ScoreTally::Prefix(score, ScoreTally::kShifts[index]);
            bounds[2 * index + 1] = bounds[2 * index] | ScoreTally::kLastOfByte;
        }
        return _pool.Change([&](pqxx::work& work) {
            // The sum is 0 rather than NULL when no row matches, so the conversion to int holds on
            // an empty tally.
            return work
                .exec_prepared1("count_above", bounds[0], bounds[1], bounds[2], bounds[3], bounds[4], bounds[5],
                                bounds[6], bounds[7])[0]
                .as<int>();
        });
    }

    CloudProtocol::Settings GetSettings() override {
        return _pool.Change([](pqxx::work& work) {
            CloudProtocol::Settings settings;
            for (const pqxx::row& row : work.exec_prepared("get_settings"))
                settings[row[0].as<std::string>()] = row[1].as<std::string>();
            return settings;
        });
    }

    void SetSetting(const std::string& key, const std::string& value) override {
        _pool.Change([&](pqxx::work& work) { return work.exec_prepared("set_setting", key, value).affected_rows(); });
    }

private:
    // Only gathers into `changes`, one row per shift; `SetEntry` does the writing.
    static void AddToTally(std::map<std::pair<int, std::int64_t>, int>& changes, int score, int change) {
        for (const int shift : ScoreTally::kShifts)
            changes[{shift, ScoreTally::Prefix(score, shift)}] += change;
    }

    Pool _pool;
};

} // namespace

// Connects and updates the schema before it returns, so a database that cannot be reached throws
// here, after the retries.
std::unique_ptr<CloudDatabase> OpenPostgresDatabase(const std::string& connection) {
    return std::make_unique<PostgresDatabase>(connection);
}

} // namespace fh
