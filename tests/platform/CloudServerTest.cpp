/*
 * Drives the cloud server over loopback sockets, mostly with requests written out by hand, and
 * checks what it answers, refuses, cuts or keeps. A typical test starts a server with Serve, opens
 * Sockets to `cloud->location`, sends text built by Post and takes the status out of the answer
 * with StatusOf. The store reads the time from the fixture's `now`, so limits and lifetimes are
 * tested by stepping that clock, while the server's own limits on heads and bodies run in real
 * time. Tests of CloudRulesTest run once for each database. The last tests go round the server, to
 * the folding of names and to a store file built by hand.
 */
#include "cloud/AccountNames.h"
#include "cloud/Secrets.h"
#include "engine/scene/FrameLoop.h"
#include "platform/cloud/CloudClient.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/Files.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestCloud.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <thread>

namespace fh {
namespace {

using namespace CloudProtocol;
using namespace std::chrono_literals;

/// A raw connection to a server on loopback, for what a well-behaved client would never send.
class Socket {
public:
    /// `from` is another address of loopback, for a second client; a small `receiveBuffer` makes a slow reader.
    explicit Socket(const std::string& address, const char* from = nullptr, int receiveBuffer = 0)
        : _descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(std::stoi(address.substr(address.rfind(':') + 1)))};
        peer.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The limit holds for each recv, not for a whole answer. Without it a server that never
        // answers would hang the test instead of failing it.
        const timeval patience{.tv_sec = 5};
        setsockopt(_descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        // Each send is a packet of its own.
        const int on = 1;
        // Otherwise the kernel may gather small sends into one packet, and a request sent byte by
        // byte would arrive in larger pieces.
        setsockopt(_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Must come before connect, since the handshake already tells the peer how much this side
        // can take.
        if (receiveBuffer > 0)
            setsockopt(_descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        if (from) {
            // The port stays 0, so the kernel picks a free one. Binding has to come before
            // connect, which would otherwise choose the local address itself.
            sockaddr_in local{.sin_family = AF_INET};
            inet_pton(AF_INET, from, &local.sin_addr);
            bind(_descriptor, reinterpret_cast<sockaddr*>(&local), sizeof local);
        }
        // Kept as a result rather than checked here, because a test may expect the connection to
        // be refused, as it is after a stop.
        connected = connect(_descriptor, reinterpret_cast<sockaddr*>(&peer), sizeof peer) == 0;
    }
    // One object owns the descriptor. Lists hold their sockets through unique_ptr, since a growing
    // vector would copy the objects and close descriptors still in use.
    ~Socket() { close(_descriptor); }

    // MSG_NOSIGNAL matters when the server has already closed: a plain send could then raise
    // SIGPIPE and end the whole test program. A failed send is not reported; it shows in what is
    // read afterwards.
    void Send(std::string_view bytes) { send(_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Everything until the server closes, or nothing arrives for 5 s.
    std::string ReadAll() {
        std::string answer;
        std::array<char, 4096> buffer;
        // recv gives 0 when the server closes and -1 on a timeout or a reset. Both end the loop,
        // and what arrived before is still returned.
        for (ssize_t size; (size = recv(_descriptor, buffer.data(), buffer.size(), 0)) > 0;)
            answer.append(buffer.data(), static_cast<std::size_t>(size));
        return answer;
    }

    /// The first bytes of the answer, leaving the rest to the server.
    std::string Read(std::size_t bytes) {
        std::string answer(bytes, '\0');
        // MSG_WAITALL waits for the full count unless the connection ends or the time runs out. A
        // result of -1 becomes an empty string, which StatusOf reads as 0.
        const ssize_t size = recv(_descriptor, answer.data(), bytes, MSG_WAITALL);
        answer.resize(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
        return answer;
    }

    /// Whether the server ended the connection without answering.
    bool WasClosed() {
        char byte = 0;
        // Only an orderly end gives 0. A byte of an answer, a reset and 5 s of silence all count
        // as not closed.
        return recv(_descriptor, &byte, 1, 0) == 0;
    }

    bool connected = false;

private:
    int _descriptor;
};

// `headers` are pasted in as they are, so each must end in "\r\n". "Connection: close" lets
// ReadAll return as soon as the answer is complete, instead of waiting out its 5 s.
std::string Post(std::string_view operation, std::string_view body, std::string_view headers = "") {
    return fmt::format("POST /v1/{} HTTP/1.1\r\nHost: x\r\nConnection: close\r\n{}Content-Length: {}\r\n\r\n{}",
                       operation, headers, body.size(), body);
}

// "HTTP/1.1 " is nine characters long and the three digits follow it, so "HTTP/1.1 404 Not Found"
// gives 404. Anything else, an empty answer included, gives 0, which equals no real status.
int StatusOf(std::string_view answer) {
    return answer.starts_with("HTTP/1.1 ") ? std::stoi(std::string(answer.substr(9, 3))) : 0;
}

class CloudServerTest : public EngineTest {
protected:
    // Overwrites any clock in `options`; a test that needs its own must fill `cloud` itself. The
    // lambda reads the member at each call, so a later change of `now` reaches a running store.
    TestCloud& Serve(CloudStoreOptions options = {}, CloudServerOptions serverOptions = {}) {
        options.now = [this] { return now; };
        return cloud.emplace(TempFolder(), access, std::move(options), serverOptions);
    }

    /// One request from `client` through a proxy on loopback.
    int FromClient(std::string_view client, std::string_view operation, std::string_view body) {
        // The client stands last in the list, where a proxy appends the address it saw. The first
        // entry is the same for everyone: if the server counted by that one, all clients would
        // share one limit.
        Socket socket(cloud->location);
        socket.Send(Post(operation, body, fmt::format("X-Forwarded-For: 198.51.100.1, {}\r\n", client)));
        return StatusOf(socket.ReadAll());
    }

    // Starts at the real time and then stands still until a test moves it.
    std::chrono::system_clock::time_point now = std::chrono::system_clock::now();
    CloudAccess access = CloudAccess::Http;
    std::optional<TestCloud> cloud;
};

/// What the store keeps for the server, the same in either database.
class CloudRulesTest : public CloudServerTest, public testing::WithParamInterface<CloudAccess> {
protected:
    // Set in the constructor, so that it is in place before the test body calls Serve, which hands
    // it to TestCloud.
    CloudRulesTest() { access = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Both, CloudRulesTest, testing::Values(CloudAccess::Http, CloudAccess::Postgres),
                         testing::PrintToStringParamName());

TEST_F(CloudServerTest, SlowClientsHoldUpNobody) {
    Serve();
    std::vector<std::unique_ptr<Socket>> slow;
    for (int index = 0; index < 200; ++index) {
        slow.push_back(std::make_unique<Socket>(cloud->location));
        // Half stop in the head, half in the body.
        slow.back()->Send(index % 2 ? "POST /v1/leaderboard_data/top HTTP/1.1\r\nHo"
                                    : "POST /v1/user_data/set HTTP/1.1\r\nContent-Length: 100\r\n\r\n{\"Da");
    }
    auto slowest = std::chrono::steady_clock::duration::zero();
    std::vector<std::future<std::pair<int, std::chrono::steady_clock::duration>>> ordinary;
    for (int index = 0; index < 20; ++index) {
        // The async policy gives each request a thread of its own. With the default policy a
        // request might run only inside get(), one after another. The time is taken within the
        // thread, so waiting for earlier answers is not counted.
        ordinary.push_back(std::async(std::launch::async, [&] {
            const auto began = std::chrono::steady_clock::now();
            const Reply reply =
                HttpRequest{.address = cloud->location + "/v1/leaderboard_data/top", .json = "5"}.Perform();
            return std::pair(reply.status, std::chrono::steady_clock::now() - began);
        }));
    }
    for (auto& answer : ordinary) {
        const auto [status, took] = answer.get();
        EXPECT_EQ(status, Status::kOk);
        slowest = std::max(slowest, took);
    }
    // The figure is reported and not checked: a slow machine changes the number, not the result.
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count();
    RecordProperty("slowest_ms", static_cast<int>(milliseconds));
    fmt::print("With 200 slow connections open, the slowest of 20 requests took {} ms\n", milliseconds);
    for (auto& socket : slow)
        EXPECT_TRUE(socket->connected);
}

TEST_F(CloudServerTest, RequestsThatArriveTooSlowlyAreCut) {
    // Both limits lie far below the 5 s for which a Socket waits, so a cut is seen as a cut and
    // not as the test's own timeout.
    Serve({}, {.headTime = 200ms, .bodyTime = 200ms});
    // This head lacks the blank line that would end it. The other request has a whole head but
    // only 2 of the 10 bytes it announces.
    Socket head(cloud->location);
    head.Send("POST /v1/leaderboard_data/top HTTP/1.1\r\n");
    Socket body(cloud->location);
    body.Send("POST /v1/leaderboard_data/top HTTP/1.1\r\nContent-Length: 10\r\n\r\n12");
    EXPECT_TRUE(head.WasClosed());
    // Half a body is answered, so that the client knows why.
    EXPECT_EQ(StatusOf(body.ReadAll()), kTooSlow);
}

TEST_F(CloudServerTest, LengthsAndHeadsAreJudgedBeforeAnyBodyIsRead) {
    Serve();
    // A well-formed length that is too large gives kTooLarge, down to 2097153, one byte more than
    // 2 MiB. A length that is no usable number gives kBadRequest, even when it is all digits but
    // too long for 64 bits. Two differing lengths, or a folded "5 6", would leave it open where
    // the next request begins.
    const struct {
        std::string headers;
        int status;
    } cases[] = {
        {"Content-Length: 99999999\r\n", Status::kTooLarge},
        {"Content-Length: 2097153\r\n", Status::kTooLarge},
        {"Content-Length: 99999999999999999999999\r\n", Status::kBadRequest},
        {"Content-Length: -1\r\n", Status::kBadRequest},
        {"Content-Length: 12abc\r\n", Status::kBadRequest},
        {"Content-Length: 5\r\nContent-Length: 6\r\n", Status::kBadRequest},
        {"Transfer-Encoding: chunked\r\n", Status::kBadRequest},
        {"Content-Encoding: gzip\r\nContent-Length: 5\r\n", Status::kBadRequest},
        {"Content-Length: 5\r\n 6\r\n", Status::kBadRequest},
        {fmt::format("X-Long: {}\r\n", std::string(20'000, 'x')), kHeadTooLarge},
    };
    for (const auto& [headers, status] : cases) {
        Socket socket(cloud->location);
        // The body never comes: the answer must not wait for it.
        socket.Send("POST /v1/user_data/set HTTP/1.1\r\nHost: x\r\n" + headers + "\r\n");
        // The message is cut to 60 characters because one of the headers is 20,000 long.
        EXPECT_EQ(StatusOf(socket.ReadAll()), status) << headers.substr(0, 60);
    }
}

TEST_F(CloudServerTest, PipelinedRequestsAndRequestsSentByteByByteAreAnsweredInOrder) {
    Serve();
    // A folded header is read as one, and must not put the next request out of step.
    const std::string requests =
        "POST /v1/no_such_thing HTTP/1.1\r\nHost: x\r\nX-Note: a\r\n b\r\nContent-Length: 2\r\n\r\n{}" +
        Post(kTop, "5");
    // The first request does not ask for a close, so the connection stays open for the second,
    // whose "Connection: close" then ends ReadAll.
    for (const bool byteByByte : {false, true}) {
        Socket socket(cloud->location);
        if (byteByByte) {
            for (const char byte : requests) {
                // The pause lets the server see nearly every possible break: within a name,
                // between "\r" and "\n", inside the fold and between the two requests.
                socket.Send({&byte, 1});
                std::this_thread::sleep_for(1ms);
            }
        } else {
            socket.Send(requests);
        }
        const std::string answers = socket.ReadAll();
        EXPECT_EQ(StatusOf(answers), Status::kNotFound) << byteByByte;
        // The search starts at 1 to pass over the first answer's own status line at 0. The ASSERT
        // below is needed because substr throws when given npos.
        const std::size_t second = answers.find("HTTP/1.1 ", 1);
        ASSERT_NE(second, std::string::npos) << byteByByte;
        EXPECT_EQ(StatusOf(answers.substr(second)), Status::kOk) << byteByByte;
        // The leaderboard is empty, so the body is "[]". Matching the very end also shows that
        // nothing follows the second answer.
        EXPECT_THAT(answers, testing::EndsWith("Connection: close\r\n\r\n[]"));
    }
}

TEST_F(CloudServerTest, WhatIsNotAnHttpHeadIsRefusedAtOnce) {
    // The head may take 10 s, and the sockets wait 5 s for an answer: each must come sooner.
    Serve();
    // The cases go from text that is no HTTP, through other versions of the protocol, to single
    // bad header lines: one without a colon, one with a control character in its name, and an
    // empty line ended by a bare line feed.
    for (const std::string_view head : {
             "HELLO\r\n\r\n",
             "POST /v1/leaderboard_data/top HTTP/2.0\r\n\r\n",
             "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n",
             "POST /v1/leaderboard_data/top HTTP/1.1\r\nNo colon\r\n\r\n",
             "POST /v1/leaderboard_data/top HTTP/1.1\r\nBad\x01Name: 1\r\n\r\n",
             "POST /v1/leaderboard_data/top HTTP/1.1\r\nContent-Length: 1\r\n\n\r\n",
         }) {
        Socket socket(cloud->location);
        socket.Send(head);
        EXPECT_EQ(StatusOf(socket.ReadAll()), Status::kBadRequest) << testing::PrintToString(head);
    }
    // A TLS hello on the plain port could never read an answer.
    Socket tls(cloud->location);
    // The length is given because the bytes contain zeros: built from the pointer alone, the view
    // would end after three.
    tls.Send(std::string_view("\x16\x03\x01\x00\xa5\x01\x00\x00\xa1\x03\x03", 11));
    EXPECT_TRUE(tls.WasClosed());
}

TEST_F(CloudServerTest, ABadHandshakeIsCutAtOnceAndASilentOneInTime) {
    const std::filesystem::path pem = TempFolder() / "server.pem";
    WriteCertificate(pem);
    // One file serves as both certificate and key. The limit for the head must cover the handshake
    // too, or the silent connection would outlast it.
    Serve({}, {.certificate = pem, .privateKey = pem, .headTime = 3s});
    Socket plain(cloud->location);
    Socket silent(cloud->location);
    const auto began = std::chrono::steady_clock::now();
    plain.Send(Post(kTop, "5"));
    plain.ReadAll();
    // 2 s is less than the 3 s limit, so passing means that the plain text itself caused the cut.
    // The silent connection is then closed by the limit, within the 5 s for which its socket
    // waits.
    EXPECT_LT(std::chrono::steady_clock::now() - began, 2s);
    EXPECT_TRUE(silent.WasClosed());
    // After both cuts a proper client must still be served, here one that trusts the certificate
    // written above.
    const Reply reply =
        HttpRequest{.address = cloud->location + "/v1/leaderboard_data/top", .json = "5", .trustedCertificates = pem}
            .Perform();
    EXPECT_EQ(reply.status, Status::kOk) << reply.body;
}

TEST_F(CloudServerTest, AStopAnswersTheRequestsThatHaveArrivedAndClosesTheRest) {
    std::promise<void> entered;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    // Stays false until the other connections are open, so that a question for the time while the
    // server starts does not block.
    std::atomic<bool> hold = false;
    CloudStoreOptions options;
    // The first request that asks the time waits in the store.
    options.now = [&] {
        // The exchange lets a single caller in. That also protects `entered`, since set_value
        // throws when called twice.
        if (hold.exchange(false)) {
            entered.set_value();
            released.wait();
        }
        return std::chrono::system_clock::now();
    };
    // Not through Serve, which would replace the clock that holds the request.
    cloud.emplace(TempFolder(), access, std::move(options));
    Socket idle(cloud->location);
    Socket halfway(cloud->location);
    halfway.Send("POST /v1/user_data/set HTTP/1.1\r\nContent-Length: 100\r\n\r\n{");
    Socket answered(cloud->location);
    hold = true;
    answered.Send(Post(kSignUpAnonymously, "{}"));
    // Without this wait the stop could begin before the request has reached the store, and the
    // test would depend on chance.
    entered.get_future().wait();

    // The stop runs on another thread, so that the closing of the other connections can be checked
    // while the request is still held.
    std::thread stop([&] { cloud->server.reset(); });
    // These checks must not return early: `release` has to be set and the thread joined, since
    // destroying a joinable thread ends the program.
    EXPECT_TRUE(idle.WasClosed());
    EXPECT_TRUE(halfway.WasClosed());
    release.set_value();
    stop.join();
    // The server is gone by now; the answer was sent before the stop ended and waits in the
    // socket's buffer.
    EXPECT_EQ(StatusOf(answered.ReadAll()), Status::kOk);
    EXPECT_FALSE(Socket(cloud->location).connected);
}

TEST_F(CloudServerTest, SlowReadersOfALargeSaveHoldNoMoreThanTheMemoryBudget) {
    Serve({}, {.memoryBudget = 16 << 20});
    const Session user = cloud->store.CreateAnonymousUser();
    // Larger than what the sockets' buffers take, so that the server holds the rest until the reader reads it.
    cloud->store.SetSave(cloud->store.FindUser(user.token)->id, {.Data = std::string(7 << 20, 'x')});
    const std::string ask = Post(kGetSave, "{}", fmt::format("Authorization: Bearer {}\r\n", user.token));
    std::vector<std::unique_ptr<Socket>> readers;
    // Reads only the 12 characters of "HTTP/1.1 200" and leaves the rest. The connection stays in
    // `readers`, so an accepted answer goes on using the budget.
    const auto read = [&] {
        readers.push_back(std::make_unique<Socket>(cloud->location, nullptr, 4096));
        readers.back()->Send(ask);
        return StatusOf(readers.back()->Read(12));
    };
    // One fits in the budget, beside what it keeps for small answers; a second is refused before it is built, since
    // building it would take more than the rest.
    EXPECT_EQ(read(), Status::kOk);
    EXPECT_EQ(read(), Status::kBusy);
    Socket ordinary(cloud->location);
    ordinary.Send(Post(kTop, "5"));
    EXPECT_EQ(StatusOf(ordinary.ReadAll()), Status::kOk);
    // A reader that goes away gives its answer back.
    readers.erase(readers.begin());
    int status = 0;
    // The server notices a closed connection in its own time, so the test asks again for up to 100
    // × 20 ms, about 2 s.
    for (int attempt = 0; attempt < 100 && status != Status::kOk; ++attempt) {
        std::this_thread::sleep_for(20ms);
        status = read();
    }
    EXPECT_EQ(status, Status::kOk);
}

TEST_F(CloudServerTest, OneClientAddressHoldsOnlySoManyConnections) {
    Serve({}, {.connectionsPerClient = 3});
    std::vector<std::unique_ptr<Socket>> held;
    for (int index = 0; index < 3; ++index) {
        held.push_back(std::make_unique<Socket>(cloud->location));
        // An unfinished head keeps the connection open without an answer, so all three places stay
        // taken.
        held.back()->Send("POST /v1/leaderboard_data/top HTTP/1.1\r\n");
    }
    EXPECT_TRUE(Socket(cloud->location).WasClosed());
    Socket other(cloud->location, "127.0.0.2");
    other.Send(Post(kTop, "5"));
    EXPECT_EQ(StatusOf(other.ReadAll()), Status::kOk);
    // A connection that ends makes room.
    held.pop_back();
    int status = 0;
    for (int attempt = 0; attempt < 100 && status != Status::kOk; ++attempt) {
        std::this_thread::sleep_for(20ms);
        // Each try closes its socket at the end of the turn, so tries do not use up the places
        // themselves. A refused try reads nothing and gives status 0.
        Socket again(cloud->location);
        again.Send(Post(kTop, "5"));
        status = StatusOf(again.ReadAll());
    }
    EXPECT_EQ(status, Status::kOk);
}

TEST_F(CloudServerTest, ErrorBodiesAreSentWholeWhateverRangeIsAsked) {
    Serve();
    // The first range asks for four bytes and the second for the last two. The message has 30, so
    // an answer cut to a range would fail on its length as well as its text.
    for (const std::string_view range : {"Range: bytes=0-3\r\n", "Range: bytes=-2\r\n"}) {
        Socket socket(cloud->location);
        socket.Send(Post("user_data/get", "{}", range));
        const std::string answer = socket.ReadAll();
        EXPECT_EQ(StatusOf(answer), Status::kBadRequest);
        EXPECT_THAT(answer,
                    testing::EndsWith("Content-Length: 30\r\nConnection: close\r\n\r\nThe request must be plain JSON"));
    }
}

TEST_P(CloudRulesTest, SignUpsAndPasswordsAreLimitedPerClientAddressOnly) {
    CloudLimits limits;
    // Three sign-ups at once, then one more every 360 s; four password attempts at once, then one
    // more every 60 s.
    limits.signUps = {.burst = 3, .perSecond = 1.0 / 360};
    limits.passwordAttempts = {.burst = 4, .perSecond = 1.0 / 60};
    Serve({.limits = limits}, {.trustedProxies = {"127.0.0.1"}});
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_EQ(FromClient("203.0.113.5", kSignUpAnonymously, "{}"), Status::kOk);
    EXPECT_EQ(FromClient("203.0.113.5", kSignUpAnonymously, "{}"), Status::kTooMany);
    // An account is a new user too.
    EXPECT_EQ(FromClient("203.0.113.5", kSignInAccount, R"({"name": "Robin", "password": "sherwood"})"),
              Status::kTooMany);
    EXPECT_EQ(FromClient("203.0.113.6", kSignUpAnonymously, "{}"), Status::kOk);
    // Addresses of one IPv6 subscriber count as one.
    EXPECT_EQ(FromClient("2001:db8:1:2::1", kSignUpAnonymously, "{}"), Status::kOk);
    // The three accepted addresses share their first 64 bits, 2001:db8:1:2, and differ only after
    // them. Together they use up one burst of 3, so the fourth is refused.
    EXPECT_EQ(FromClient("2001:db8:1:2::2", kSignUpAnonymously, "{}"), Status::kOk);
    EXPECT_EQ(FromClient("2001:db8:1:2:ffff::", kSignUpAnonymously, "{}"), Status::kOk);
    EXPECT_EQ(FromClient("2001:db8:1:2::3", kSignUpAnonymously, "{}"), Status::kTooMany);
    // 360 s at 1/360 per second gives back exactly one sign-up.
    now += 6min;
    EXPECT_EQ(FromClient("203.0.113.5", kSignUpAnonymously, "{}"), Status::kOk);

    // Made directly in the store, so that it uses up no client's limit.
    cloud->store.SignIn({"Robin", "sherwood-oak"});
    const std::string wrong = R"({"name": "Robin", "password": "guessed"})";
    for (int attempt = 0; attempt < 4; ++attempt)
        EXPECT_EQ(FromClient("203.0.113.7", kSignInAccount, wrong), Status::kUnauthorized);
    // Four wrong guesses have emptied this address's attempts, so even the right password is
    // refused. The next check shows that the account itself is not locked for others.
    EXPECT_EQ(FromClient("203.0.113.7", kSignInAccount, R"({"name": "Robin", "password": "sherwood-oak"})"),
              Status::kTooMany);
    EXPECT_EQ(FromClient("203.0.113.8", kSignInAccount, R"({"name": "Robin", "password": "sherwood-oak"})"),
              Status::kOk);

    // A bucket drains at its own rate, whatever other buckets do meanwhile.
    now += 11min;
    EXPECT_EQ(FromClient("203.0.113.9", kSignInAccount, wrong), Status::kUnauthorized);
    EXPECT_EQ(FromClient("203.0.113.5", kSignUpAnonymously, "{}"), Status::kOk);
    EXPECT_EQ(FromClient("203.0.113.5", kSignUpAnonymously, "{}"), Status::kTooMany);

    // A peer that is not a trusted proxy names only itself, whatever it says.
    cloud.reset();
    Serve({.limits = limits});
    for (int attempt = 0; attempt < 3; ++attempt)
        EXPECT_EQ(FromClient(fmt::format("203.0.113.{}", 20 + attempt), kSignUpAnonymously, "{}"), Status::kOk);
    EXPECT_EQ(FromClient("203.0.113.30", kSignUpAnonymously, "{}"), Status::kTooMany);
}

TEST_P(CloudRulesTest, AnUnusedTokenExpiresAndTheDeviceSignsInAgainByItself) {
    Serve({.limits = {.tokenLifetime = std::chrono::days(30)}});
    FrameLoop::Reset();
    // The device has a folder of its own, apart from the server's files in the same process.
    Platform::SetUp({.dataFolder = TempFolder() / "device", .cloud = cloud->location, .headless = true});
    const auto signIn = [] {
        Task<CloudClient::Session> session = Platform::Get<CloudClient>().SignInAnonymously();
        EXPECT_TRUE(PassUntil([&] { return session.IsDone(); }));
        return session.Result();
    };
    const CloudClient::Session first = signIn();
    const std::string token =
        Preferences(Platform::Get<Files>(), "cloud-tokens.json").GetString("anonymous " + cloud->location);
    // Each use keeps the token alive for another lifetime.
    for (int month = 0; month < 3; ++month) {
        // 29 days is just within the lifetime of 30, but the three steps make 87, so the user is
        // found again only if each use renews the token.
        now += std::chrono::days(29);
        EXPECT_EQ(signIn().userId, first.userId);
    }
    // One day past the lifetime with no use between. The store is asked first, before the device
    // replaces its token by signing in.
    now += std::chrono::days(31);
    EXPECT_FALSE(cloud->store.FindUser(token));
    const CloudClient::Session second = signIn();
    EXPECT_NE(second.userId, first.userId);
    EXPECT_TRUE(cloud->store.FindUser(
        Preferences(Platform::Get<Files>(), "cloud-tokens.json").GetString("anonymous " + cloud->location)));
}

TEST(AccountNamesTest, NamesThatLookAlikeAreOneAndHiddenCharactersAreRefused) {
    // Besides case, full-width letters and the double-struck R fold to plain ones.
    for (const std::string_view name : {"ROBIN", "robin", "Ｒｏｂｉｎ", "ℝobin"})
        EXPECT_EQ(AccountNames::KeyOf(name), "robin") << name;
    // Folding may change the length: "ß" becomes "ss". An "e" followed by a combining accent must
    // likewise equal the single letter "É".
    EXPECT_EQ(AccountNames::KeyOf("STRASSE"), AccountNames::KeyOf("Straße"));
    EXPECT_EQ(AccountNames::KeyOf("Ame\u0301lie"), AccountNames::KeyOf("AMÉLIE"));
    EXPECT_NE(AccountNames::KeyOf("Robin"), AccountNames::KeyOf("Robyn"));
    EXPECT_TRUE(AccountNames::KeyOf("Ælfrǣd 龍 Ōkami"));
    // Among these are a zero-width space, a mark that reverses the reading direction, a filler
    // that shows as blank, a soft hyphen, broken UTF-8, an encoded surrogate and a character for
    // private use. KeyOf gives no key for any of them.
    for (const std::string_view name : {"Rob\u200Bin", "Rob\u202Ein", "\u3164", "Rob\x7Fin", "Rob\u2028in",
                                        "Rob\u00ADin", "Rob\xC3\x28", "\xED\xA0\x80", "Rob\uE000"})
        EXPECT_FALSE(AccountNames::KeyOf(name)) << testing::PrintToString(name);
}

TEST_P(CloudRulesTest, AccountsAreFoundByTheirFoldedName) {
    Serve();
    const Session robin = cloud->store.SignIn({"Robin", "sherwood-oak"}).value();
    EXPECT_EQ(cloud->store.SignIn({"ＲＯＢＩＮ", "sherwood-oak"}).value().userId, robin.userId);
    // The name is found, so a wrong password is refused instead of making a second account.
    EXPECT_FALSE(cloud->store.SignIn({"robin", "sherwood-elm"}));
    EXPECT_EQ(FromClient("203.0.113.9", kSignInAccount, R"({"name": "Rob\u200bin", "password": "sherwood-oak"})"),
              Status::kBadRequest);
}

TEST_F(CloudServerTest, AStoreOfTheFirstVersionIsUpgradedWithItsAccountsAndSessions) {
    const std::filesystem::path file = TempFolder() / "store.db";
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
    // NOCASE folds only ASCII letters, so 'Straße' and 'STRASSE' could both be stored as unique
    // names, though KeyOf makes them one. The placeholders take the two password hashes and then
    // the fingerprint of the token. User 1 has no name.
    const std::string schema = fmt::format(R"(
        CREATE TABLE users (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE COLLATE NOCASE, password_hash TEXT);
        CREATE TABLE sessions (fingerprint TEXT PRIMARY KEY, user INTEGER NOT NULL, client TEXT NOT NULL) WITHOUT ROWID;
        INSERT INTO users VALUES (1, NULL, NULL), (2, 'Straße', '{}'), (3, 'STRASSE', '{}');
        INSERT INTO sessions VALUES ('{}', 2, '');
    )",
                                           Secrets::HashPassword("first-one"), Secrets::HashPassword("second-one"),
                                           Secrets::Fingerprint("old-token"));
    ASSERT_EQ(sqlite3_exec(database, schema.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);

    CloudStore store(file);
    EXPECT_EQ(store.FindUser("old-token").value().id, 2);
    // Of two names that now read alike, the older keeps it.
    EXPECT_EQ(store.SignIn({"strasse", "first-one"}).value().userId, "2");
    // The name now leads to user 2, whose password is another, so the newer account can no longer
    // be reached by it.
    EXPECT_FALSE(store.SignIn({"STRASSE", "second-one"}));
    // Ids go on after the highest one in the old file, 3.
    EXPECT_EQ(store.CreateAnonymousUser().userId, "4");
}

} // namespace
} // namespace fh
