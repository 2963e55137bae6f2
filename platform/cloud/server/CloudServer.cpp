/*
 * Serves the cloud store over HTTP or HTTPS with one epoll thread and a pool of workers. The loop
 * thread owns the connections and takes each through its phases: it reads a head and a body,
 * queues a job, writes the answer, and then awaits the next request or lingers and closes. Workers
 * take jobs, ask the store, queue the answers and wake the loop through an eventfd. Both queues
 * are guarded by one mutex and name a connection by id, since it may be gone when its answer
 * comes. The port is bound before the threads start.
 */
#include "platform/cloud/server/CloudServer.h"

#include "engine/core/Text.h"
#include "platform/cloud/server/CloudApi.h"
#include "platform/cloud/server/HttpMessage.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <deque>
#include <mutex>
#include <thread>

namespace fh {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kWorkers = 16;
constexpr std::size_t kRequestsPerConnection = 1000;
constexpr std::size_t kLongestHead = 16 << 10;
constexpr std::size_t kReadSize = 16 << 10;
/// Bodies that have been announced and not yet answered, all connections together.
constexpr std::size_t kMostBufferedBytes = 256 << 20;
constexpr std::size_t kMostConnections = 10'000;
/// Descriptors kept for the store and the rest of the process.
constexpr rlim_t kSpareDescriptors = 64;
constexpr auto kWriteTime = std::chrono::seconds(30);
/// After a refusal, what the client still sends is read and dropped for this long, so that the refusal reaches it.
constexpr auto kLingerTime = std::chrono::seconds(2);
// In milliseconds: the longest the loop sleeps, and the shortest time between two sweeps for late
// connections.
constexpr int kTick = 100;
constexpr std::uint64_t kListenerId = 0;
constexpr std::uint64_t kWakeId = 1;

/// What the server knows of a client address: an IPv6 client is its /64, which one subscriber usually holds whole.
std::string ClientKey(const sockaddr* address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text.data(), text.size());
        return text.data();
    }
    in6_addr bytes = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    // An IPv4 client that reaches an IPv6 socket shows up as a mapped address. Its last four bytes
    // are the IPv4 one, so it gets the same key on either kind of socket.
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) {
        inet_ntop(AF_INET, &bytes.s6_addr[12], text.data(), text.size());
        return text.data();
    }
    // Clears the last 8 of the 16 bytes, so two addresses that differ only there share one key.
    std::fill(std::begin(bytes.s6_addr) + 8, std::end(bytes.s6_addr), 0);
    inet_ntop(AF_INET6, &bytes, text.data(), text.size());
    return std::string(text.data()) + "/64";
}

/// The key of an address written as text; nothing when it is not one.
std::optional<std::string> ClientKey(std::string_view text) {
    const std::string address(Text::Trim(text));
    sockaddr_in v4{.sin_family = AF_INET};
    sockaddr_in6 v6{.sin6_family = AF_INET6};
    if (inet_pton(AF_INET, address.c_str(), &v4.sin_addr) == 1)
        return ClientKey(reinterpret_cast<const sockaddr*>(&v4));
    if (inet_pton(AF_INET6, address.c_str(), &v6.sin6_addr) == 1)
        return ClientKey(reinterpret_cast<const sockaddr*>(&v6));
    return std::nullopt;
}

/// The peer's address as text, an IPv4 one as such also when it reaches an IPv6 socket.
std::string PeerAddress(const sockaddr* address) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text.data(), text.size());
        return text.data();
    }
    const in6_addr& bytes = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&bytes))
        inet_ntop(AF_INET, &bytes.s6_addr[12], text.data(), text.size());
    else
        inet_ntop(AF_INET6, &bytes, text.data(), text.size());
    return text.data();
}

/// A proxy's address as `PeerAddress` writes it; an address that is not one stays as it is given, and matches nothing.
std::string Canonical(const std::string& text) {
    sockaddr_in v4{.sin_family = AF_INET};
    sockaddr_in6 v6{.sin6_family = AF_INET6};
    if (inet_pton(AF_INET, text.c_str(), &v4.sin_addr) == 1)
        return PeerAddress(reinterpret_cast<const sockaddr*>(&v4));
    if (inet_pton(AF_INET6, text.c_str(), &v6.sin6_addr) == 1)
        return PeerAddress(reinterpret_cast<const sockaddr*>(&v6));
    return text;
}

struct SslDeleter {
    void operator()(SSL* ssl) const { SSL_free(ssl); }
    void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
};

// Null means plain HTTP: Accept gives connections no SSL object then. With a certificate, a file
// that cannot be read or a key that does not match it stops the server from being made, rather
// than failing each handshake later.
std::unique_ptr<SSL_CTX, SslDeleter> MakeTlsContext(const CloudServerOptions& options) {
    if (options.certificate.empty())
        return nullptr;
    std::unique_ptr<SSL_CTX, SslDeleter> context(SSL_CTX_new(TLS_server_method()));
    if (!context || SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate_chain_file(context.get(), options.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), options.privateKey.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context.get()) != 1) {
        // The error queue belongs to the thread, and entries left in it could be taken for the
        // failure of a later TLS call.
        ERR_clear_error();
        throw std::runtime_error("The certificate or its key cannot be used");
    }
    // Partial writes let Send count what has gone out so far; without the second mode, a repeated
    // write would have to pass the very same buffer address.
    SSL_CTX_set_mode(context.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    return context;
}

/// How many connections the descriptors allow, raising the process's own limit as far as it may go.
std::size_t MostConnections() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    // A limit of 1024 leaves 960 connections. At 128 or less the subtraction would leave too
    // little, or wrap around below 64, so 64 is used as it is.
    const rlim_t usable =
        limit.rlim_cur > 2 * kSpareDescriptors ? limit.rlim_cur - kSpareDescriptors : kSpareDescriptors;
    return std::min<std::size_t>(kMostConnections, usable);
}

/// What a read or a write came to.
struct Transfer {
    enum Outcome { Done, Blocked, Ended } outcome;
    std::size_t bytes = 0;
    /// When blocked: whether the socket must become writable, as TLS may need in the middle of a read.
    bool wantsWrite = false;
};

} // namespace

// Runs the server's threads and owns its sockets. Listen comes first and Start after it, each
// once; the destructor also copes with a loop that never started, as when Listen throws.
class CloudServer::Loop {
public:
    Loop(CloudStore& store, const CloudServerOptions& options)
        : _store(store), _options(options), _tls(MakeTlsContext(options)), _mostConnections(MostConnections()) {
        for (std::string& proxy : _options.trustedProxies)
            proxy = Canonical(proxy);
        // A client that goes away while it is answered must not end the process.
        std::signal(SIGPIPE, SIG_IGN);
        _poll = epoll_create1(EPOLL_CLOEXEC);
        _wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (_poll < 0 || _wake < 0)
            throw std::runtime_error("The server cannot wait on its connections");
        Watch(_wake, kWakeId, EPOLLIN, EPOLL_CTL_ADD);
    }

    ~Loop() {
        {
            // Under the workers' lock: a worker between its test and its wait would sleep through the news.
            const std::lock_guard lock(_mutex);
            _stopping = true;
        }
        // The eventfd gets the loop out of its wait, and the notification gets the workers out of
        // theirs. Jobs still queued are dropped, while a worker inside the store finishes its
        // request first.
        Wake();
        _work.notify_all();
        // Joining comes before closing: the threads use the poll, the eventfd and the sockets
        // until they end.
        if (_thread.joinable())
            _thread.join();
        for (std::thread& worker : _workers)
            worker.join();
        for (auto& [id, connection] : _connections)
            close(connection->socket);
        for (const int descriptor : {_listener, _wake, _poll}) {
            if (descriptor >= 0)
                close(descriptor);
        }
    }

    int Listen() {
        addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
        addrinfo* found = nullptr;
        const std::string port = std::to_string(_options.port);
        if (getaddrinfo(_options.host.c_str(), port.c_str(), &hints, &found) != 0)
            throw std::runtime_error(fmt::format("Cannot listen on {}: the host is unknown", _options.host));
        const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, freeaddrinfo);
        // A host name can stand for several addresses; the first that can be bound and listened on
        // is taken, and the rest are left.
        for (const addrinfo* address = found; address && _listener < 0; address = address->ai_next) {
            const int listener =
                socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol);
            if (listener < 0)
                continue;
            const int on = 1;
            // No SO_REUSEPORT: a second server must not share the port unnoticed.
            setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            if (bind(listener, address->ai_addr, address->ai_addrlen) == 0 && listen(listener, SOMAXCONN) == 0)
                _listener = listener;
            else
                close(listener);
        }
        if (_listener < 0)
            throw std::runtime_error(fmt::format("Cannot listen on {}:{}", _options.host, _options.port));
        Watch(_listener, kListenerId, EPOLLIN, EPOLL_CTL_ADD);

        // With port 0 the system picks a free port, so the real one is asked for; it comes in
        // network byte order.
        sockaddr_storage bound{};
        socklen_t size = sizeof bound;
        getsockname(_listener, reinterpret_cast<sockaddr*>(&bound), &size);
        return ntohs(bound.ss_family == AF_INET ? reinterpret_cast<sockaddr_in*>(&bound)->sin_port
                                                : reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port);
    }

    void Start() {
        for (std::size_t index = 0; index < kWorkers; ++index)
            _workers.emplace_back([this] { Work(); });
        _thread = std::thread([this] { Run(); });
    }

private:
    // A connection goes from Head to Body to Working to Writing, then back to Head or on to
    // Lingering. A refusal jumps from Head straight to Writing.
    enum class Phase { Head, Body, Working, Writing, Lingering };

    // Held by unique_ptr in the map, so a reference stays good while other connections are added.
    // Close erases it, so the reference must not be used after Close, nor after a Drive, Receive
    // or Send that may have closed it.
    struct Connection {
        std::uint64_t id = 0;
        int socket = -1;
        std::unique_ptr<SSL, SslDeleter> tls;
        std::string peer;
        std::string client;
        Phase phase = Phase::Head;
        // Covers a whole phase and is not put off when bytes arrive, so a client that trickles its
        // data runs out of time all the same.
        Clock::time_point deadline;
        std::uint32_t watched = 0;
        std::string received;
        std::string sending;
        std::size_t sent = 0;
        bool closeAfter = false;
        std::size_t answered = 0;
        std::size_t reserved = 0;
        std::uint64_t bodyLength = 0;
        CloudProtocol::Request request;
    };

    struct Job {
        std::uint64_t connection;
        CloudProtocol::Request request;
    };

    struct Answer {
        std::uint64_t connection;
        Reply reply;
    };

    void Watch(int descriptor, std::uint64_t id, std::uint32_t events, int operation) {
        epoll_event event{.events = events, .data = {.u64 = id}};
        epoll_ctl(_poll, operation, descriptor, &event);
    }

    void Watch(Connection& connection, std::uint32_t events) {
        if (connection.watched == events)
            return;
        connection.watched = events;
        Watch(connection.socket, connection.id, events, EPOLL_CTL_MOD);
    }

    // Any of the threads may call this. An eventfd adds up the values written, so several wakes
    // before the loop reads it lead to one pass, and a write that finds the counter full can be
    // ignored, as the loop is due to wake anyway.
    void Wake() {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto written = write(_wake, &one, sizeof one);
    }

    void Run() {
        std::array<epoll_event, 256> events;
        while (!_stopping) {
            const int count = epoll_wait(_poll, events.data(), events.size(), kTick);
            for (int index = 0; index < count; ++index) {
                const epoll_event& event = events[static_cast<std::size_t>(index)];
                // Looked up again for each event, since an earlier one in this batch may have
                // closed the connection. Ids are not used twice, as descriptor numbers are, so a
                // stale event finds nothing.
                const std::uint64_t id = event.data.u64;
                if (id == kListenerId)
                    Accept();
                else if (id == kWakeId)
                    TakeAnswers();
                else if (const auto found = _connections.find(id); found == _connections.end())
                    continue;
                else if (event.events & (EPOLLERR | EPOLLHUP))
                    Close(*found->second);
                else
                    Drive(*found->second);
            }
            CloseLate();
        }
    }

    void Accept() {
        for (;;) {
            sockaddr_storage address{};
            socklen_t size = sizeof address;
            const int socket =
                accept4(_listener, reinterpret_cast<sockaddr*>(&address), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0)
                return;
            // Taken and closed rather than left waiting, since a waiting connection would keep the
            // listener readable and the loop spinning.
            if (_connections.size() >= _mostConnections) {
                close(socket);
                continue;
            }
            const int on = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            auto connection = std::make_unique<Connection>();
            connection->id = _nextId++;
            connection->socket = socket;
            connection->peer = PeerAddress(reinterpret_cast<sockaddr*>(&address));
            connection->client = ClientKey(reinterpret_cast<sockaddr*>(&address));
            // Covers the TLS handshake as well, which happens inside the first reads.
            connection->deadline = Clock::now() + _options.headTime;
            if (_tls) {
                connection->tls.reset(SSL_new(_tls.get()));
                SSL_set_fd(connection->tls.get(), socket);
                SSL_set_accept_state(connection->tls.get());
            }
            connection->watched = EPOLLIN;
            Watch(socket, connection->id, EPOLLIN, EPOLL_CTL_ADD);
            Connection& added = *connection;
            _connections.emplace(added.id, std::move(connection));
            Drive(added);
        }
    }

    /// Takes the connection as far as it can go without waiting.
    void Drive(Connection& connection) {
        // Keeps reading until the socket blocks. OpenSSL may hold bytes that the poll knows
        // nothing of, and waiting before they are taken could stall the connection.
        for (;;) {
            switch (connection.phase) {
            case Phase::Head:
            case Phase::Body:
            case Phase::Lingering:
                // What has already arrived is used before more is read; a second request sent
                // along with the first would otherwise wait for bytes that need not come.
                if (connection.phase != Phase::Lingering && Advance(connection))
                    continue;
                if (!Receive(connection))
                    return;
                continue;
            case Phase::Working:
                // Nothing is read during the work: the poll reports a readable socket again and
                // again, so unread input would keep the loop spinning. Errors and hang-ups are
                // still reported, and Run closes the connection then.
                Watch(connection, 0);
                return;
            case Phase::Writing:
                if (!Send(connection))
                    return;
                continue;
            }
        }
    }

    /// Reads more into the connection; false when it must wait, or is closed.
    bool Receive(Connection& connection) {
        std::array<char, kReadSize> buffer;
        const Transfer transfer = Read(connection, buffer.data(), buffer.size());
        if (transfer.outcome == Transfer::Ended) {
            Close(connection);
            return false;
        }
        if (transfer.outcome == Transfer::Blocked) {
            Watch(connection, transfer.wantsWrite ? EPOLLOUT : EPOLLIN);
            return false;
        }
        if (connection.phase != Phase::Lingering)
            connection.received.append(buffer.data(), transfer.bytes);
        return true;
    }

    /// Moves on with what has arrived; false when more must be read first.
    bool Advance(Connection& connection) {
        if (connection.phase == Phase::Head) {
            const std::size_t end = connection.received.find("\r\n\r\n");
            // With no end in sight, more is awaited up to 16384 bytes and the request refused
            // beyond that; an end found past that point is refused as well.
            if (end == std::string::npos || end > kLongestHead) {
                if (connection.received.size() <= kLongestHead)
                    return false;
                Refuse(connection, {kHeadTooLarge, "The head of the request is too long"});
                return true;
            }
            const HttpHead head = HttpHead::Read(std::string_view(connection.received).substr(0, end));
            connection.received.erase(0, end + 4);
            if (head.refusal) {
                Refuse(connection, *head.refusal);
                return true;
            }
            // The announced length counts before the body is complete: 128 bodies of 2 MiB make up
            // the 256 MiB, and the next request with a body is told that the server is busy.
            if (!Reserve(connection, head.contentLength)) {
                Refuse(connection, {Status::kBusy, "The server is busy; try again later"});
                return true;
            }
            Begin(connection, head);
            return true;
        }
        if (connection.received.size() < connection.bodyLength)
            return false;
        connection.request.body = connection.received.substr(0, connection.bodyLength);
        connection.received.erase(0, connection.bodyLength);
        connection.phase = Phase::Working;
        {
            const std::lock_guard lock(_mutex);
            _jobs.push_back({connection.id, std::move(connection.request)});
        }
        _work.notify_one();
        return true;
    }

    void Begin(Connection& connection, const HttpHead& head) {
        constexpr std::string_view kBearer = "Bearer ";
        // A fresh Request, so the bearer of an earlier request on the same connection does not
        // carry over. The path is cut by length alone, "/v1/user_data/get" to "user_data/get", and
        // must therefore begin with the prefix by now.
        connection.request = {.operation = head.path.substr(CloudProtocol::kPathPrefix.size()),
                              .client = ClientOf(connection, head)};
        if (const std::optional<std::string_view> authorization = head.Value("Authorization");
            authorization && authorization->starts_with(kBearer))
            connection.request.token = authorization->substr(kBearer.size());
        connection.bodyLength = head.contentLength;
        // With 999 answered, 999 + 1 reaches 1000, and the thousandth answer is the last on this
        // connection.
        connection.closeAfter = !head.keepAlive || connection.answered + 1 >= kRequestsPerConnection;
        connection.phase = Phase::Body;
        connection.deadline = Clock::now() + _options.bodyTime;
    }

    /// The peer, unless it is a trusted proxy: then the last address that it was given and does not trust.
    std::string ClientOf(const Connection& connection, const HttpHead& head) const {
        const auto trusted = [&](std::string_view address) {
            const std::string canonical = Canonical(std::string(Text::Trim(address)));
            return std::ranges::find(_options.trustedProxies, canonical) != _options.trustedProxies.end();
        };
        // The forwarding header counts only when the peer is a trusted proxy; any other sender's
        // is left unread.
        if (!trusted(connection.peer))
            return connection.client;
        std::vector<std::string_view> chain;
        for (const std::string_view header : head.Values("X-Forwarded-For")) {
            for (const std::string_view address : Text::Split(header, ","))
                chain.push_back(address);
        }
        // Each proxy appends the address it was reached from, so the list is read from its end.
        // For "A, B, P" with P trusted the client is B, and A plays no part. An entry that is no
        // address gives the key of the peer itself.
        for (auto address = chain.rbegin(); address != chain.rend(); ++address) {
            if (!trusted(*address))
                return ClientKey(*address).value_or(connection.client);
        }
        return connection.client;
    }

    bool Reserve(Connection& connection, std::size_t bytes) {
        if (_buffered + bytes > kMostBufferedBytes)
            return false;
        _buffered += bytes;
        connection.reserved = bytes;
        return true;
    }

    // The exchange leaves 0 behind, so Close can follow Finish without taking the bytes off twice.
    void Release(Connection& connection) { _buffered -= std::exchange(connection.reserved, 0); }

    /// Answers at once and ends the connection, whatever of the request is still to come.
    void Refuse(Connection& connection, const Reply& reply) {
        connection.closeAfter = true;
        Respond(connection, reply);
    }

    void Respond(Connection& connection, const Reply& reply) {
        connection.sending = WriteHttpReply(reply, !connection.closeAfter);
        connection.sent = 0;
        connection.phase = Phase::Writing;
        connection.deadline = Clock::now() + kWriteTime;
    }

    /// Writes more of the answer; false when it must wait, or is closed.
    bool Send(Connection& connection) {
        // Checked before writing, as Drive calls this again after the last piece has gone out.
        // Returning true lets Drive go on with the phase that Finish has set.
        if (connection.sent == connection.sending.size()) {
            Finish(connection);
            return true;
        }
        const Transfer transfer = Write(connection);
        if (transfer.outcome == Transfer::Ended) {
            Close(connection);
            return false;
        }
        if (transfer.outcome == Transfer::Blocked) {
            Watch(connection, transfer.wantsWrite ? EPOLLOUT : EPOLLIN);
            return false;
        }
        connection.sent += transfer.bytes;
        return true;
    }

    void Finish(Connection& connection) {
        Release(connection);
        connection.sending.clear();
        ++connection.answered;
        if (connection.closeAfter) {
            // Ends both layers for writing only: TLS gets its closing message and TCP its end of
            // stream, while reading goes on in the Lingering phase.
            if (connection.tls)
                SSL_shutdown(connection.tls.get());
            shutdown(connection.socket, SHUT_WR);
            connection.received.clear();
            connection.phase = Phase::Lingering;
            connection.deadline = Clock::now() + kLingerTime;
            return;
        }
        connection.phase = Phase::Head;
        connection.deadline = Clock::now() + _options.headTime;
    }

    Transfer Read(Connection& connection, char* buffer, std::size_t size) {
        if (connection.tls) {
            std::size_t bytes = 0;
            if (SSL_read_ex(connection.tls.get(), buffer, size, &bytes) == 1)
                return {Transfer::Done, bytes};
            return TlsFailure(connection);
        }
        for (;;) {
            const ssize_t bytes = recv(connection.socket, buffer, size, 0);
            if (bytes > 0)
                return {Transfer::Done, static_cast<std::size_t>(bytes)};
            if (bytes < 0 && errno == EINTR)
                continue;
            if (bytes < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return {Transfer::Blocked};
            return {Transfer::Ended};
        }
    }

    Transfer Write(Connection& connection) {
        const char* data = connection.sending.data() + connection.sent;
        const std::size_t size = connection.sending.size() - connection.sent;
        if (connection.tls) {
            std::size_t bytes = 0;
            if (SSL_write_ex(connection.tls.get(), data, size, &bytes) == 1)
                return {Transfer::Done, bytes};
            return TlsFailure(connection);
        }
        for (;;) {
            const ssize_t bytes = send(connection.socket, data, size, MSG_NOSIGNAL);
            if (bytes >= 0)
                return {Transfer::Done, static_cast<std::size_t>(bytes)};
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return {Transfer::Blocked, 0, true};
            return {Transfer::Ended};
        }
    }

    static Transfer TlsFailure(Connection& connection) {
        // Has to follow the failed call directly, on the same thread, since it also looks at the
        // thread's error queue. Clearing that queue afterwards keeps this connection's errors from
        // being read as another's.
        const int error = SSL_get_error(connection.tls.get(), 0);
        ERR_clear_error();
        if (error == SSL_ERROR_WANT_READ)
            return {Transfer::Blocked};
        if (error == SSL_ERROR_WANT_WRITE)
            return {Transfer::Blocked, 0, true};
        return {Transfer::Ended};
    }

    void Close(Connection& connection) {
        Release(connection);
        // Closing the socket also takes it out of the poll.
        close(connection.socket);
        _connections.erase(connection.id);
    }

    /// Ends the connections that have waited too long for the client. Those being answered are not waiting on it.
    void CloseLate() {
        const Clock::time_point now = Clock::now();
        // The sweep walks all connections, so a busy loop does it at most about every 100
        // milliseconds.
        if (now < _nextCheck)
            return;
        _nextCheck = now + std::chrono::milliseconds(kTick);
        // Gathered first, because Close erases from the map that is being walked.
        std::vector<Connection*> late;
        for (auto& [id, connection] : _connections) {
            if (connection->phase != Phase::Working && connection->deadline < now)
                late.push_back(connection.get());
        }
        for (Connection* connection : late)
            Close(*connection);
    }

    void TakeAnswers() {
        std::uint64_t count = 0;
        // Reading sets the counter back to 0 and has to come before the swap: an answer added
        // after the swap then wakes the loop again. The other way round, its wake could be
        // swallowed and the answer would stay until the next one.
        [[maybe_unused]] const auto read = ::read(_wake, &count, sizeof count);
        std::vector<Answer> answers;
        {
            const std::lock_guard lock(_mutex);
            answers.swap(_answers);
        }
        for (Answer& answer : answers) {
            const auto found = _connections.find(answer.connection);
            if (found == _connections.end())
                continue;
            Respond(*found->second, answer.reply);
            Drive(*found->second);
        }
    }

    void Work() {
        for (;;) {
            std::unique_lock lock(_mutex);
            _work.wait(lock, [&] { return _stopping || !_jobs.empty(); });
            if (_stopping)
                return;
            Job job = std::move(_jobs.front());
            _jobs.pop_front();
            // Unlocked while the store works, or the 16 workers would run one after another. The
            // store must therefore bear calls from several threads at once.
            lock.unlock();
            Reply reply = AnswerCloudRequest(_store, job.request);
            lock.lock();
            _answers.push_back({job.connection, std::move(reply)});
            lock.unlock();
            Wake();
        }
    }

    // Only referred to: the store has to outlive the server.
    CloudStore& _store;
    CloudServerOptions _options;
    std::unique_ptr<SSL_CTX, SslDeleter> _tls;
    std::size_t _mostConnections;
    int _poll = -1;
    int _wake = -1;
    int _listener = -1;
    std::atomic<bool> _stopping = false;

    // Only the loop's thread touches these.
    std::unordered_map<std::uint64_t, std::unique_ptr<Connection>> _connections;
    std::uint64_t _nextId = kWakeId + 1;
    std::size_t _buffered = 0;
    Clock::time_point _nextCheck;

    // Guards _jobs and _answers, and the change of _stopping that the workers wait for.
    std::mutex _mutex;
    std::condition_variable _work;
    std::deque<Job> _jobs;
    std::vector<Answer> _answers;

    std::thread _thread;
    std::vector<std::thread> _workers;
};

CloudServer::CloudServer(CloudStore& store, const CloudServerOptions& options)
    : _loop(std::make_unique<Loop>(store, options)) {
    // A port that cannot be had throws here, before any thread runs. Clients that connect before
    // Start wait in the system's queue.
    const int port = _loop->Listen();
    // A host with a colon in it is taken for an IPv6 address, whose brackets in a URL keep its own
    // colons apart from the one before the port.
    const bool needsBrackets = options.host.find(':') != std::string::npos;
    _address = fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https",
                           needsBrackets ? "[" + options.host + "]" : options.host, port);
    _loop->Start();
}

// Defined here because destroying the unique_ptr needs the complete Loop, whose destructor stops
// and joins the threads.
CloudServer::~CloudServer() = default;

} // namespace fh
