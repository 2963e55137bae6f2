#include "engine/core/Json.h"
#include "platform/cloud/CloudProtocol.h"
#include "platform/cloud/server/CloudApi.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Files.h"
#include "tests/support/TestCloud.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <pqxx/pqxx>
#include <sqlite3.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

namespace fh {
namespace {

using namespace CloudProtocol;

/// A `farvanhold-cloud` of its own, beside this test's program.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& database) {
        const std::string program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "farvanhold-cloud";
        int output[2];
        EXPECT_EQ(pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        const char* arguments[] = {program.c_str(), "--listen", "127.0.0.1:0", "--db", database.c_str(), nullptr};
        EXPECT_EQ(posix_spawn(&_process, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ),
                  0);
        posix_spawn_file_actions_destroy(&actions);
        close(output[1]);

        std::string line;
        char letter = 0;
        while (read(output[0], &letter, 1) == 1 && letter != '\n')
            line += letter;
        close(output[0]);
        EXPECT_THAT(line, testing::StartsWith("Listening on http://"));
        address = line.substr(line.find("http://"));
    }

    ~ServerProcess() {
        if (_process > 0)
            Stop(SIGTERM);
    }

    /// As a crash would.
    void Kill() { Stop(SIGKILL); }

    std::string address;

private:
    void Stop(int signal) {
        kill(_process, signal);
        waitpid(_process, nullptr, 0);
        _process = 0;
    }

    pid_t _process = 0;
};

Reply Call(const std::string& server, std::string_view operation, std::string token = "", std::string body = "{}") {
    return HttpRequest{
        .address = fmt::format("{}/v1/{}", server, operation), .json = std::move(body), .bearerToken = std::move(token)}
        .Perform();
}

template <class Answer>
Answer Read(const Reply& reply) {
    EXPECT_EQ(reply.status, Status::kOk) << reply.body;
    Answer answer{};
    FromJson(reply.body, answer);
    return answer;
}

TEST(CloudPostgresTest, TwoServersShareOneStoreAndTheSurvivorOfACrashServesEverything) {
    const TestPostgres database;
    ServerProcess first(database.Connection());
    const ServerProcess second(database.Connection());

    const auto robin =
        Read<Session>(Call(first.address, kSignInAccount, "", R"({"name": "Robin", "password": "sherwood"})"));
    EXPECT_EQ(
        Read<Session>(Call(second.address, kSignInAccount, "", R"({"name": "ROBIN", "password": "sherwood"})")).userId,
        robin.userId);
    EXPECT_EQ(Read<Session>(Call(second.address, kResume, robin.token)).displayName, "Robin");

    // Half the writers write through the first server, which dies in the middle, and half through the second.
    constexpr int kWriters = 6;
    constexpr int kWrites = 40;
    struct Writer {
        Session user;
        int lastSave = 0;
        int lastEntry = 0;
    };
    std::vector<Writer> done(kWriters);
    std::atomic<int> writes = 0;
    std::vector<std::thread> writers;
    for (int index = 0; index < kWriters; ++index) {
        writers.emplace_back([&, index] {
            Writer& writer = done[static_cast<std::size_t>(index)];
            const std::string& server = index % 2 ? second.address : first.address;
            writer.user = Read<Session>(Call(server, kSignUpAnonymously));
            for (int write = 1; write <= kWrites; ++write, ++writes) {
                const std::string& token = writer.user.token;
                if (!Call(server, kSetSave, token, ToJson(CloudUserData{.Data = std::to_string(write)})).IsOk())
                    return;
                writer.lastSave = write;
                const LeaderboardUserData entry{.UserID = writer.user.userId, .Name = "Rival", .StageScore = write};
                if (!Call(server, kSetEntry, token, ToJson(entry)).IsOk())
                    return;
                writer.lastEntry = write;
            }
        });
    }
    while (writes < kWriters * kWrites / 4)
        std::this_thread::yield();
    first.Kill();
    for (std::thread& writer : writers)
        writer.join();

    std::vector<int> scores;
    for (int index = 0; index < kWriters; ++index) {
        const Writer& writer = done[static_cast<std::size_t>(index)];
        SCOPED_TRACE(index);
        EXPECT_EQ(writer.lastEntry, index % 2 ? kWrites : writer.lastEntry);
        // What was acknowledged is there; what was cut short may or may not be, but whole.
        const std::string save =
            Read<std::optional<CloudUserData>>(Call(second.address, kGetSave, writer.user.token)).value().Data;
        EXPECT_THAT(save, testing::AnyOf(std::to_string(writer.lastSave), std::to_string(writer.lastSave + 1)));
        const int score = Read<std::optional<LeaderboardUserData>>(Call(second.address, kGetEntry, writer.user.token))
                              .value()
                              .StageScore;
        EXPECT_THAT(score, testing::AnyOf(writer.lastEntry, writer.lastEntry + 1));
        scores.push_back(score);
    }
    EXPECT_LT(done[0].lastEntry, kWrites) << "the first server died only after its writers were done";

    // The tally that ranks are counted from agrees with the entries, whatever the crash cut short.
    const auto top = Read<std::vector<LeaderboardUserData>>(Call(second.address, kTop, "", "1000"));
    EXPECT_EQ(top.size(), kWriters);
    for (const int score : scores) {
        for (const int probe : {score - 1, score}) {
            EXPECT_EQ(Read<int>(Call(second.address, kCountAbove, robin.token, std::to_string(probe))),
                      std::ranges::count_if(scores, [&](int other) { return other > probe; }));
        }
    }
    EXPECT_EQ(
        Read<Session>(Call(second.address, kSignInAccount, "", R"({"name": "robin", "password": "sherwood"})")).userId,
        robin.userId);

    // Both servers counted the new users from this address against one allowance.
    int more = 0;
    while (Call(second.address, kSignUpAnonymously).IsOk())
        ++more;
    EXPECT_EQ(more, static_cast<int>(CloudLimits().signUps.burst) - 1 - kWriters);
}

TEST(CloudPostgresTest, ALostConnectionIsMadeAgainAndAnUnreachableDatabaseIsAnError) {
    const TestPostgres database;
    CloudStore store(database.Connection());
    const Session user = store.CreateAnonymousUser();
    store.SetSave(std::stoll(user.userId), {.Data = "kept"});
    pqxx::connection cluster(TestPostgres::Cluster() + " dbname=postgres");
    const std::string name = database.Connection().substr(database.Connection().rfind('=') + 1);
    // Returns once the store's connections are gone.
    const auto cutOff = [&] {
        pqxx::nontransaction(cluster).exec_params(
            "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = $1", name);
        while (pqxx::nontransaction(cluster)
                   .exec_params1("SELECT count(*) FROM pg_stat_activity WHERE datname = $1", name)[0]
                   .as<int>() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };

    cutOff();
    EXPECT_EQ(AnswerCloudRequest(store, {std::string(kGetSave), user.token}).body,
              R"({"Data":"kept","Name":"","AvatarPath":""})");

    pqxx::nontransaction(cluster).exec(fmt::format("ALTER DATABASE {} ALLOW_CONNECTIONS false", name));
    cutOff();
    const Reply reply = AnswerCloudRequest(store, {std::string(kGetSave), user.token});
    EXPECT_EQ(reply.status, Status::kServerError);
    EXPECT_EQ(reply.body, "The store failed");
}

/// Fills the leaderboard of a store that `CloudStore` has opened, faster than one entry at a time could.
void FillLeaderboard(const std::string& location, int entries) {
    if (CloudStore::NamesPostgres(location)) {
        pqxx::connection database(location);
        pqxx::work work(database);
        work.exec_params("INSERT INTO leaderboard_data SELECT i, 'Rival'::bytea, ''::bytea, (random() * 100000)::int "
                         "FROM generate_series(1000000001, 1000000000 + $1) i",
                         entries);
        work.exec("INSERT INTO score_tally SELECT shift, (stage_score::bigint + 2147483648) >> shift, count(*) "
                  "FROM leaderboard_data, unnest(array[0, 8, 16, 24]) shift GROUP BY 1, 2");
        work.commit();
        return;
    }
    sqlite3* database = nullptr;
    sqlite3_open(location.c_str(), &database);
    const std::string fill = fmt::format(R"(
        WITH RECURSIVE n(i) AS (SELECT 1000000001 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000000 + {})
        INSERT INTO leaderboard_data SELECT i, 'Rival', '', abs(random()) % 100000 FROM n;
        INSERT INTO score_tally SELECT shift, (StageScore + 2147483648) >> shift, count(*)
        FROM leaderboard_data, (SELECT 0 AS shift UNION ALL SELECT 8 UNION ALL SELECT 16 UNION ALL SELECT 24)
        GROUP BY 1, 2;
    )",
                                         entries);
    EXPECT_EQ(sqlite3_exec(database, fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

/// How many requests a second `clients` connections get answered, each with a user of its own and kept open.
double RequestsPerSecond(const std::vector<std::string>& servers, const std::vector<Session>& users,
                         std::string_view operation, const std::function<std::string(int)>& body) {
    constexpr auto kMeasured = std::chrono::seconds(5);
    std::atomic<int> answered = 0;
    std::atomic<int> failed = 0;
    const auto end = std::chrono::steady_clock::now() + kMeasured;
    std::vector<std::thread> clients;
    for (std::size_t index = 0; index < users.size(); ++index) {
        clients.emplace_back([&, index] {
            httplib::Client client(servers[index % servers.size()]);
            client.set_keep_alive(true);
            client.set_tcp_nodelay(true);
            client.set_bearer_token_auth(users[index].token);
            const std::string path = fmt::format("/v1/{}", operation);
            for (int count = 0; std::chrono::steady_clock::now() < end; ++count) {
                const auto result = client.Post(path, body(count), "application/json");
                ++(result && result->status == Status::kOk ? answered : failed);
            }
        });
    }
    for (std::thread& client : clients)
        client.join();
    EXPECT_EQ(failed, 0);
    return answered / std::chrono::duration<double>(kMeasured).count();
}

/// Run by `./bench --cloud`, on a cluster that keeps its writes as a real one would.
TEST(CloudPostgresTest, DISABLED_SavesAndRankQueriesPerSecond) {
    constexpr int kClients = 32;
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string save = Files(programs / "../share/farvanhold/fixtures/saves").Read("middle.json").value();
    const std::string folder = testing::TempDir() + fmt::format("cloud-bench-{}", getpid());
    std::filesystem::create_directories(folder);
    const auto measure = [&](std::string_view name, const std::string& location, int servers, int entries) {
        std::optional<CloudStore> store(std::in_place, location);
        std::vector<Session> users;
        for (int index = 0; index < kClients; ++index)
            users.push_back(store->CreateAnonymousUser());
        FillLeaderboard(location, entries);
        store.reset();
        std::vector<std::unique_ptr<ServerProcess>> processes;
        std::vector<std::string> addresses;
        for (int index = 0; index < servers; ++index)
            addresses.push_back(processes.emplace_back(std::make_unique<ServerProcess>(location))->address);
        const double saves = RequestsPerSecond(addresses, users, kSetSave, [&](int count) {
            return ToJson(CloudUserData{.Data = save + std::string(static_cast<std::size_t>(count % 7), ' ')});
        });
        const double ranks = RequestsPerSecond(addresses, users, kCountAbove,
                                               [&](int count) { return std::to_string((count * 7919) % 100000); });
        fmt::print("{:<12} {} server{}  {:>9} entries  {:>7.0f} saves/s  {:>7.0f} rank queries/s\n", name, servers,
                   servers > 1 ? "s" : " ", entries, saves, ranks);
        std::fflush(stdout);
    };
    for (const int entries : {100'000, 1'000'000}) {
        const TestPostgres one;
        const TestPostgres two;
        measure("SQLite", fmt::format("{}/{}.db", folder, entries), 1, entries);
        measure("PostgreSQL", one.Connection(), 1, entries);
        measure("PostgreSQL", two.Connection(), 2, entries);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace fh
