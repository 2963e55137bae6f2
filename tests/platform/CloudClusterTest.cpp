#include "cloud/CloudApi.h"
#include "engine/core/Json.h"
#include "platform/cloud/CloudProtocol.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Files.h"
#include "tests/support/TestCloud.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <pqxx/pqxx>
#include <sqlite3.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

extern char** environ;

namespace fh {
namespace {

using namespace CloudProtocol;

std::string ProgramBesideThis(std::string_view name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

/// A `farvanhold-cloud` of its own, beside this test's program unless another is named.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& database,
                           const std::string& program = ProgramBesideThis("farvanhold-cloud")) {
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

    /// The most memory it has held, in MiB.
    int PeakMemory() const {
        std::ifstream status(fmt::format("/proc/{}/status", _process));
        for (std::string line; std::getline(status, line);) {
            if (line.starts_with("VmHWM:"))
                return std::stoi(line.substr(6)) / 1024;
        }
        return 0;
    }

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
        // What the runs before this one left for the cluster to write out is written now, not while this one runs.
        pqxx::nontransaction(database).exec("CHECKPOINT");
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
/// Ranks are read beside the writes that move scores, on more than one connection at once: each read must see every
/// move whole, or an entry is counted twice or not at all while it changes place.
TEST(CloudPostgresTest, RanksReadWhileScoresMoveSeeEachMoveWhole) {
    constexpr int kEntries = 8;
    constexpr int kReaders = 4;
    const std::string folder = testing::TempDir() + fmt::format("cloud-moves-{}", getpid());
    std::filesystem::create_directories(folder);
    const TestPostgres database;
    for (const std::string& location : {folder + "/cloud.db", database.Connection()}) {
        SCOPED_TRACE(location);
        CloudStore store(location);
        std::vector<CloudStore::UserId> users;
        for (int index = 0; index < kEntries; ++index) {
            users.push_back(std::stoll(store.CreateAnonymousUser().userId));
            store.SetEntry(users.back(), {.Name = "mover", .StageScore = 100});
        }
        std::atomic<bool> moving = true;
        std::atomic<int> reads = 0;
        std::atomic<int> wrong = 0;
        std::vector<std::thread> readers;
        for (int reader = 0; reader < kReaders; ++reader) {
            readers.emplace_back([&] {
                while (moving) {
                    wrong += store.CountAbove(99) != kEntries;
                    ++reads;
                }
            });
        }
        // Scores far apart, so that a move takes the entry between the tally's coarsest parts.
        for (int move = 0; move < 400 || reads < 400; ++move)
            store.SetEntry(users[static_cast<std::size_t>(move % kEntries)],
                           {.Name = "mover", .StageScore = move % 2 ? 100 + move * 7919 % 9'000'000 : 101 + move});
        moving = false;
        for (std::thread& reader : readers)
            reader.join();
        EXPECT_EQ(wrong, 0) << "of " << reads << " reads";
    }
    std::filesystem::remove_all(folder);
}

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

/// The servers that `./bench --cloud` compares: the one of the commit before the server's transport was replaced, when
/// it names one, and this build's.
std::vector<std::pair<std::string, std::string>> ServersToCompare() {
    std::vector<std::pair<std::string, std::string>> servers;
    if (const char* old = std::getenv("FARVANHOLD_OLD_CLOUD"))
        servers.emplace_back("old", old);
    servers.emplace_back("new", ProgramBesideThis("farvanhold-cloud"));
    return servers;
}

/// Run by `./bench --cloud`, on a cluster that keeps its writes as a real one would.
TEST(CloudPostgresTest, DISABLED_SavesAndRankQueriesPerSecond) {
    constexpr int kClients = 32;
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string save = Files(programs / "../share/farvanhold/fixtures/saves").Read("middle.json").value();
    const std::string folder = testing::TempDir() + fmt::format("cloud-bench-{}", getpid());
    std::filesystem::create_directories(folder);
    const auto measure = [&](std::string_view name, const std::string& program, const std::string& location,
                             int servers, int entries) {
        std::optional<CloudStore> store(std::in_place, location);
        std::vector<Session> users;
        for (int index = 0; index < kClients; ++index)
            users.push_back(store->CreateAnonymousUser());
        FillLeaderboard(location, entries);
        store.reset();
        std::vector<std::unique_ptr<ServerProcess>> processes;
        std::vector<std::string> addresses;
        for (int index = 0; index < servers; ++index)
            addresses.push_back(processes.emplace_back(std::make_unique<ServerProcess>(location, program))->address);
        const double saves = RequestsPerSecond(addresses, users, kSetSave, [&](int count) {
            return ToJson(CloudUserData{.Data = save + std::string(static_cast<std::size_t>(count % 7), ' ')});
        });
        const double ranks = RequestsPerSecond(addresses, users, kCountAbove,
                                               [&](int count) { return std::to_string((count * 7919) % 100000); });
        fmt::print("{:<16} {} server{}  {:>9} entries  {:>7.0f} saves/s  {:>7.0f} rank queries/s\n", name, servers,
                   servers > 1 ? "s" : " ", entries, saves, ranks);
        std::fflush(stdout);
        return std::pair(saves, ranks);
    };
    const std::string current = ProgramBesideThis("farvanhold-cloud");
    // In turns, each first in every other round, so that what else the machine does weighs on both alike; the best of
    // each counts.
    constexpr int kRounds = 3;
    int run = 0;
    std::map<std::string, std::pair<double, double>> best;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::pair<std::string, std::string>> servers = ServersToCompare();
        if (round % 2)
            std::ranges::reverse(servers);
        for (const auto& [version, program] : servers) {
            const TestPostgres database;
            for (const bool postgres : {false, true}) {
                const std::string name = fmt::format("{} {}", version, postgres ? "PostgreSQL" : "SQLite");
                const auto [saves, ranks] =
                    measure(name, program, postgres ? database.Connection() : fmt::format("{}/{}.db", folder, ++run), 1,
                            100'000);
                best[name] = {std::max(best[name].first, saves), std::max(best[name].second, ranks)};
            }
        }
    }
    for (const auto& [name, figures] : best)
        fmt::print("best of {}: {:<16} {:>7.0f} saves/s  {:>7.0f} rank queries/s\n", kRounds, name, figures.first,
                   figures.second);
    const TestPostgres one;
    const TestPostgres two;
    const TestPostgres three;
    measure("new PostgreSQL", current, one.Connection(), 2, 100'000);
    measure("new SQLite", current, fmt::format("{}/{}.db", folder, ++run), 1, 1'000'000);
    measure("new PostgreSQL", current, two.Connection(), 1, 1'000'000);
    measure("new PostgreSQL", current, three.Connection(), 2, 1'000'000);
    std::filesystem::remove_all(folder);
}

/// A connection from an address of loopback, which does nothing but what it is told.
int Open(const std::string& server, const char* from, int receiveBuffer = 0) {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (receiveBuffer > 0)
        setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &local.sin_addr);
    bind(descriptor, reinterpret_cast<sockaddr*>(&local), sizeof local);
    sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(std::stoi(server.substr(server.rfind(':') + 1)))};
    peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(descriptor, reinterpret_cast<sockaddr*>(&peer), sizeof peer);
    return descriptor;
}

/// Run by `./bench --cloud`: what slow clients cost a server, and the requests of others beside them.
TEST(CloudPostgresTest, DISABLED_MemoryAndLatencyBesideSlowClients) {
    constexpr int kSlowloris = 1'000;
    constexpr int kSlowReaders = 1'200;
    constexpr auto kHeld = std::chrono::seconds(8);
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
    const std::string folder = testing::TempDir() + fmt::format("cloud-slow-{}", getpid());
    std::filesystem::create_directories(folder);
    int run = 0;
    for (const auto& [version, program] : ServersToCompare()) {
        const std::string location = fmt::format("{}/{}.db", folder, ++run);
        std::optional<CloudStore> store(std::in_place, location);
        const Session reader = store->CreateAnonymousUser();
        store->SetSave(store->FindUser(reader.token)->id, {.Data = std::string(2'000'000, 's')});
        store.reset();
        const ServerProcess server(location, program);

        /// Ordinary requests from another address, one after another, while the slow clients that `arrive` has
        /// opened hold on.
        const auto ordinary = [&](const std::function<void()>& arrive, const std::function<void()>& meanwhile) {
            arrive();
            std::vector<double> took;
            std::atomic<bool> done = false;
            std::thread asking([&] {
                while (!done) {
                    const auto began = std::chrono::steady_clock::now();
                    const int socket = Open(server.address, "127.0.0.2");
                    const std::string request = fmt::format(
                        "POST /v1/{} HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Length: 1\r\n\r\n5", kTop);
                    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
                    std::array<char, 4096> buffer;
                    std::string answer;
                    for (ssize_t size; (size = recv(socket, buffer.data(), buffer.size(), 0)) > 0;)
                        answer.append(buffer.data(), static_cast<std::size_t>(size));
                    close(socket);
                    EXPECT_TRUE(answer.starts_with("HTTP/1.1 200")) << answer.substr(0, 40);
                    took.push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            });
            meanwhile();
            done = true;
            asking.join();
            std::ranges::sort(took);
            return fmt::format("ordinary requests: median {:.1f} ms, slowest {:.1f} ms, of {}", took[took.size() / 2],
                               took.back(), took.size());
        };

        std::vector<int> slow;
        const std::string slowloris = ordinary(
            [&] {
                for (int index = 0; index < kSlowloris; ++index) {
                    slow.push_back(Open(server.address, "127.0.0.1"));
                    send(slow.back(), "POST /v1/leaderboard_data/top HTTP/1.1\r\nHo", 43, MSG_NOSIGNAL);
                }
            },
            [&] { std::this_thread::sleep_for(kHeld); });
        for (const int socket : slow)
            close(socket);
        slow.clear();
        fmt::print("{} server, {} slowloris connections: {}, peak memory {} MiB\n", version, kSlowloris, slowloris,
                   server.PeakMemory());
        std::fflush(stdout);

        const std::string ask =
            fmt::format("POST /v1/{} HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\nContent-Length: 2\r\n\r\n{{}}",
                        kGetSave, reader.token);
        const std::string readers = ordinary(
            [&] {
                for (int index = 0; index < kSlowReaders; ++index) {
                    slow.push_back(Open(server.address, "127.0.0.1", 4096));
                    send(slow.back(), ask.data(), ask.size(), MSG_NOSIGNAL);
                    fcntl(slow.back(), F_SETFL, O_NONBLOCK);
                }
            },
            [&] {
                // Each reads 16 bytes a second.
                for (const auto end = std::chrono::steady_clock::now() + kHeld;
                     std::chrono::steady_clock::now() < end;) {
                    std::array<char, 16> bytes;
                    for (const int socket : slow) {
                        [[maybe_unused]] const ssize_t size = recv(socket, bytes.data(), bytes.size(), 0);
                    }
                    std::this_thread::sleep_for(std::chrono::seconds(1));
                }
            });
        for (const int socket : slow)
            close(socket);
        fmt::print("{} server, {} slow readers of a 2 MB save: {}, peak memory {} MiB\n", version, kSlowReaders,
                   readers, server.PeakMemory());
        std::fflush(stdout);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace fh
