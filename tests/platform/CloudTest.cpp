/*
 * Runs the cloud client the way a program on a device would and checks what comes back from the
 * server. Start sets up the platform on a device's data folder, so starting on the same folder
 * again stands for a restart and another folder for a second device. Client calls return tasks:
 * Await passes frames until one is done, and StatusOf reduces it to a status whether it succeeds
 * or throws. Where the client's answers are not enough, tests go directly to the store, the files
 * or the database.
 */
#include "engine/scene/FrameLoop.h"
#include "platform/cloud/CloudClient.h"
#include "platform/cloud/CloudConnection.h"
#include "platform/storage/BuildSettings.h"
#include "platform/storage/Files.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestCloud.h"

#include <gmock/gmock.h>
#include <pqxx/pqxx>

#include <arpa/inet.h>
#include <unistd.h>

namespace fh {
namespace {

using namespace CloudProtocol;

// Starts no server itself, for tests that need a special one or none that answers.
class CloudDeviceTest : public EngineTest {
protected:
    /// Starts a program on that device's data folder.
    CloudClient& Start(std::string_view device, std::string cloud, bool headless = true) {
        // Each Start sets the platform up anew, so tests take the client it returns and do not go
        // on using an earlier one.
        FrameLoop::Reset();
        Platform::SetUp({.dataFolder = TempFolder() / device, .cloud = std::move(cloud), .headless = headless});
        return Platform::Get<CloudClient>();
    }

    // A task that is done before any frame has passed fails the test, since the call would have
    // held up its caller. If the task failed, its error is thrown from here.
    template <class T>
    static T Await(Task<T> task) {
        EXPECT_FALSE(task.IsDone()) << "answered within the frame";
        EXPECT_TRUE(PassUntil([&] { return task.IsDone(); }));
        return task.Result();
    }

    // Only a CloudError becomes a status; any other exception goes on and fails the test. The
    // result of a success is dropped.
    template <class T>
    static int StatusOf(Task<T> task) {
        try {
            Await(task);
            return Status::kOk;
        } catch (const CloudError& error) {
            return error.status;
        }
    }
};

class CloudTest : public CloudDeviceTest, public testing::WithParamInterface<CloudAccess> {
protected:
    // Hides the base's Start, which is why that one is called by its full name.
    CloudClient& Start(std::string_view device) { return CloudDeviceTest::Start(device, cloud.location); }

    // As a member it is running before the test body begins and stays through every Start, so
    // restarted devices find the same server.
    TestCloud cloud{TempFolder(), GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Both, CloudTest, kEveryCloudAccess, testing::PrintToStringParamName());

TEST_P(CloudTest, EachDeviceKeepsItsOwnAnonymousUserAndSave) {
    CloudClient* client = &Start("first");
    const std::string id = Await(client->SignInAnonymously()).userId;
    // There is no save yet, and renaming must not create one.
    EXPECT_EQ(StatusOf(client->RenameSave("Early")), Status::kNotFound);
    // Pasted into an SQL statement, the quote would end the string. The text must come back
    // unchanged below, and so must the quote in the name.
    Await(client->SetSave({.Data = R"({"a": "'; DROP TABLE users; --"})"}));
    Await(client->RenameSave("Ælfrǣd'"));

    client = &Start("second");
    EXPECT_NE(Await(client->SignInAnonymously()).userId, id);
    EXPECT_FALSE(Await(client->GetSave()));
    // The second device is signed in, but as another user than the entry names.
    EXPECT_EQ(StatusOf(client->SetEntry({.UserID = id, .StageScore = 1})), Status::kForbidden);

    client = &Start("first");
    EXPECT_EQ(Await(client->SignInAnonymously()).userId, id);
    const CloudUserData save = Await(client->GetSave()).value();
    EXPECT_EQ(save.Data, R"({"a": "'; DROP TABLE users; --"})");
    EXPECT_EQ(save.Name, "Ælfrǣd'");
}

TEST_P(CloudTest, AnAccountIsMadeAtFirstUseAndNoSecretIsStoredInTheClear) {
    CloudClient* client = &Start("first");
    const std::string token = Await(client->RequestAccountToken({"Robin", "sherwood-oak"}));
    const Session session = Await(client->SignInWithToken(token));
    EXPECT_EQ(session.displayName, "Robin");
    // A new start on the same folder has only the files to get the token from.
    EXPECT_EQ(Await(Start("first").RecallAccountToken()), token);

    client = &Start("second");
    // The name differs only in case, so it means the existing account, and a wrong password must
    // not make a new one.
    EXPECT_EQ(StatusOf(client->RequestAccountToken({"robin", "sherwood-elm"})), Status::kUnauthorized);
    const std::string other = Await(client->RequestAccountToken({"robin", "sherwood-oak"}));
    EXPECT_EQ(Await(client->SignInWithToken(other)).userId, session.userId);

    for (const auto& entry : std::filesystem::recursive_directory_iterator(TempFolder())) {
        // The -shm file is SQLite's index into its write-ahead log and holds no rows. The log
        // itself is searched with the rest.
        if (!entry.is_regular_file() || entry.path().string().ends_with("-shm"))
            continue;
        SCOPED_TRACE(entry.path());
        const std::string bytes = Files(entry.path().parent_path()).Read(entry.path().filename().string()).value();
        // Both passwords begin with this word, so one search covers the right and the wrong one.
        EXPECT_EQ(bytes.find("sherwood"), std::string::npos);
        // Checks both ways: the token must be in the first device's own file and in no other, the
        // server's included.
        EXPECT_EQ(bytes.find(token) != std::string::npos, entry.path() == TempFolder() / "first/cloud-tokens.json");
        EXPECT_EQ(entry.status().permissions() & std::filesystem::perms::others_read, std::filesystem::perms::none);
    }
    // Rows in Postgres are not among the files searched above. Casting a whole row to text covers
    // all of its columns at once.
    if (cloud.database) {
        pqxx::connection database(cloud.database->Connection());
        pqxx::work work(database);
        for (const char* table : {"users", "sessions"}) {
            const auto rows = work.exec(fmt::format("SELECT t::text FROM {} t", table));
            for (const pqxx::row& row : rows) {
                EXPECT_THAT(row[0].c_str(), testing::Not(testing::HasSubstr("sherwood"))) << table;
                EXPECT_THAT(row[0].c_str(), testing::Not(testing::HasSubstr(token))) << table;
            }
            // With an empty table the loop above would pass without checking a thing.
            EXPECT_FALSE(rows.empty()) << table;
        }
    }
}

TEST_P(CloudTest, RanksAndTheTopListFollowScoresThatRiseAndFall) {
    std::vector<int> scores(60);
    Random random(7);
    for (int round = 0; round < 3; ++round) {
        for (std::size_t user = 0; user < scores.size(); ++user) {
            // The random shift spreads the scores over very different sizes and keeps the sign:
            // -1000 >> 3 is -125. Each round replaces the one before, so only the last values may
            // count.
            scores[user] = static_cast<int>(random.Next()) >> random.Range(0, 32);
            cloud.store.SetEntry(1000 + static_cast<std::int64_t>(user), {.Name = "Rival", .StageScore = scores[user]});
        }
    }
    CloudClient& client = Start("device");
    std::vector<int> top;
    for (const LeaderboardUserData& entry : Await(client.Top(10)))
        top.push_back(entry.StageScore);
    std::ranges::sort(scores, std::greater());
    EXPECT_THAT(top, testing::ElementsAreArray(scores.data(), 10));

    Await(client.SignInAnonymously());
    // Every score is probed with itself, which shows that equal scores are not counted as above.
    // The added probes are the ends of the int range, where nothing may overflow, and the step
    // from 255 to 256.
    std::vector<int> probes = scores;
    probes.insert(probes.end(), {std::numeric_limits<int>::min(), 255, 256, std::numeric_limits<int>::max()});
    for (const int probe : probes)
        EXPECT_EQ(Await(client.CountAbove(probe)), std::ranges::count_if(scores, [&](int s) { return s > probe; }));
}

TEST_P(CloudTest, BadRequestsAreRefusedAndChangeNothing) {
    const Session user = cloud.store.CreateAnonymousUser();
    cloud.store.SetSave(std::stoll(user.userId), {.Data = "kept"});
    // The cases include JSON without its closing brace, a value of the wrong type, 100,000 open
    // brackets that would nest very deep, a body just over the largest request and a number too
    // big for a 32-bit int.
    const struct {
        std::string_view operation;
        std::string token;
        std::string body;
        int status;
    } cases[] = {
        {kGetSave, "", "{}", Status::kUnauthorized},
        {kSetSave, "' OR 1=1 --", R"({"Data": "x"})", Status::kUnauthorized},
        {kSetSave, user.token, R"({"Data": "x")", Status::kBadRequest},
        {kSetSave, user.token, R"({"Data": 5})", Status::kBadRequest},
        {kSetSave, user.token, "{}", Status::kBadRequest},
        {kSetSave, user.token, std::string(100'000, '['), Status::kBadRequest},
        {kSetSave, user.token, R"({"Data": ")" + std::string(kLargestRequest, 'x') + "\"}", Status::kTooLarge},
        {kRenameSave, user.token, R"({"Name": ")" + std::string(500, 'x') + "\"}", Status::kBadRequest},
        {kCountAbove, user.token, "99999999999", Status::kBadRequest},
        {kTop, "", "-1", Status::kBadRequest},
        {kSignInAccount, "", R"({"name": "Robin", "password": "abc"})", Status::kBadRequest},
        {"users/list", user.token, "{}", Status::kNotFound},
    };
    Start("device");
    for (const auto& [operation, token, body, status] : cases) {
        // Sent through CloudConnection, which takes operation, token and body as they are given,
        // so that malformed ones can be sent at all.
        const Reply reply = Await(Platform::Get<CloudConnection>().Send({std::string(operation), token, body}));
        EXPECT_EQ(reply.status, status) << operation << ' ' << body.substr(0, 40);
    }
    EXPECT_EQ(cloud.store.GetSave(std::stoll(user.userId))->Data, "kept");
}

TEST_F(CloudDeviceTest, AServerThatNeverAnswersHoldsUpNoFrameAndTimesOut) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the kernel choose a free one, and getsockname below reads back which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    // Nothing calls accept, but the kernel still completes the connection. The client therefore
    // waits for an answer instead of being refused at once.
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);

    CloudClient& client = Start("device", fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port)), false);
    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(StatusOf(client.Top(5)), Status::kNoAnswer);
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));
    close(listener);
}

TEST_F(CloudDeviceTest, AnOutageDoesNotCostADeviceItsIdentity) {
    TestCloud cloud(TempFolder(), CloudAccess::Http);
    const std::string id = Await(Start("device", cloud.location).SignInAnonymously()).userId;
    // Only the server stops; the store keeps its users and sessions for the next one.
    cloud.server.reset();
    // Getting no answer must not be taken for a refused token, or the device would drop its token
    // and come back as a new user.
    EXPECT_EQ(StatusOf(Start("device", cloud.location).SignInAnonymously()), Status::kNoAnswer);
    // The same port keeps the address the same, and the device stores its token under that
    // address.
    cloud.server.emplace(cloud.store,
                         CloudServerOptions{.port = std::stoi(cloud.location.substr(cloud.location.rfind(':') + 1))});
    EXPECT_EQ(Await(Start("device", cloud.location).SignInAnonymously()).userId, id);
}

TEST_F(CloudDeviceTest, HttpsTalksOnlyToAServerThatProvesItsName) {
    const std::string pem = TempFolder() / "server.pem";
    WriteCertificate(pem);
    CloudStore store(TempFolder() / "store.db");
    const CloudServer server(store, {.certificate = pem, .privateKey = pem});

    CloudClient& client = Start("device", server.Address());
    // The device does not trust this certificate yet, so the connection fails before there is any
    // status from the server.
    EXPECT_EQ(StatusOf(client.SignInAnonymously()), Status::kNoAnswer);
    // Changed while the client runs: the same client must succeed at its next call, without
    // another Start.
    Platform::Get<BuildSettings>().trustedCertificates = pem;
    EXPECT_EQ(StatusOf(client.SignInAnonymously()), Status::kOk);
}

} // namespace
} // namespace fh
