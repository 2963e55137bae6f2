#include "cloud/CloudServer.h"

#include "cloud/CloudApi.h"
#include "engine/core/Text.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <fcntl.h>
#include <sys/resource.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace fh {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using boost::system::error_code;

/// Each connection runs on a strand of its own. Naming the strand's type, rather than leaving the library's default
/// of an executor that could be any, spares every read, write and timer a round of type erasure.
using Strand = asio::strand<asio::io_context::executor_type>;
using Socket = asio::basic_stream_socket<tcp, Strand>;
using PlainStream = beast::basic_stream<tcp, Strand>;
using TlsStream = beast::ssl_stream<PlainStream>;
using Timer =
    asio::basic_waitable_timer<std::chrono::steady_clock, asio::wait_traits<std::chrono::steady_clock>, Strand>;

/// The threads that wait on the connections and carry out their requests, at the least. A request holds its thread
/// while the store answers it, so these are what let that many requests wait on the database at once.
constexpr unsigned kThreads = 16;
constexpr std::size_t kRequestsPerConnection = 1000;
constexpr std::size_t kLongestHead = 16 << 10;
/// What one connection reads ahead of the parser: a whole head and a little more.
constexpr std::size_t kReadAhead = kLongestHead + (4 << 10);
constexpr std::size_t kMostConnections = 10'000;
/// Descriptors kept for the store and the rest of the process.
constexpr rlim_t kSpareDescriptors = 64;
constexpr auto kWriteTime = std::chrono::seconds(30);
/// After a refusal, what the client still sends is read and dropped for this long, so that the refusal reaches it.
constexpr auto kLingerTime = std::chrono::seconds(2);
/// Bodies and answers up to this size may take the last sixteenth of the memory budget, which larger ones leave to
/// them, so that ordinary requests go on while large saves fill the rest.
constexpr std::size_t kSmall = 64 << 10;
/// What answering a save holds while it is built: the save as the store reads it, and the answer's text as it grows
/// past it, for the largest save that a client can store.
constexpr std::size_t kBuildingSave = 4 * CloudProtocol::kLargestRequest;

const Reply kBusy{Status::kBusy, "The server is busy; try again later"};

std::string_view View(beast::string_view text) {
    return {text.data(), text.size()};
}

/// An IPv4 address as such, also when it reaches an IPv6 socket, and an IPv6 one without its scope.
asio::ip::address Plain(const asio::ip::address& address) {
    if (address.is_v4())
        return address;
    const asio::ip::address_v6 v6 = address.to_v6();
    if (v6.is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, v6);
    return asio::ip::address_v6(v6.to_bytes());
}

std::optional<asio::ip::address> ReadAddress(std::string_view text) {
    error_code error;
    const asio::ip::address address = asio::ip::make_address(std::string(Text::Trim(text)), error);
    return error ? std::nullopt : std::optional(Plain(address));
}

/// What the server knows of a client address: an IPv6 client is its /64, which one subscriber usually holds whole.
std::string ClientKey(const asio::ip::address& address) {
    if (address.is_v4())
        return address.to_string();
    asio::ip::address_v6::bytes_type bytes = address.to_v6().to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

std::optional<asio::ssl::context> MakeTlsContext(const CloudServerOptions& options) {
    if (options.certificate.empty())
        return std::nullopt;
    std::optional<asio::ssl::context> context(std::in_place, asio::ssl::context::tls_server);
    error_code chain;
    error_code key;
    context->use_certificate_chain_file(options.certificate, chain);
    context->use_private_key_file(options.privateKey, asio::ssl::context::pem, key);
    if (chain || key || SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_check_private_key(context->native_handle()) != 1) {
        ERR_clear_error();
        throw std::runtime_error("The certificate or its key cannot be used");
    }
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
    const rlim_t usable =
        limit.rlim_cur > 2 * kSpareDescriptors ? limit.rlim_cur - kSpareDescriptors : kSpareDescriptors;
    return std::min<std::size_t>(kMostConnections, usable);
}

/// A program that the tests or the store start must not inherit the server's sockets.
void KeepFromChildren(int descriptor) {
    fcntl(descriptor, F_SETFD, fcntl(descriptor, F_GETFD) | FD_CLOEXEC);
}

/// Gives back what `value` holds. Assigning an empty one would not: a string moved over from an empty one keeps its
/// own buffer, which for an answer of a save is megabytes that the budget no longer counts.
template <class T>
void Free(T& value) {
    const T gone = std::move(value);
    value = T{};
}

/// Why a head could not be read, as the client is told.
Reply Unreadable(const error_code& error) {
    if (error == http::error::header_limit || error == http::error::buffer_overflow)
        return {kHeadTooLarge, "The head of the request is too long"};
    if (error == http::error::body_limit)
        return {Status::kTooLarge, "The request is too large"};
    if (error == http::error::bad_content_length)
        return {Status::kBadRequest, "The length of the request is malformed"};
    if (error == http::error::bad_transfer_encoding)
        return {Status::kBadRequest, "The request must give its length"};
    if (error == http::error::bad_method || error == http::error::bad_target || error == http::error::bad_version)
        return {Status::kBadRequest, "The request is not HTTP/1"};
    return {Status::kBadRequest, "A header of the request is malformed"};
}

/// Whether the parser refused what it read, rather than the connection failing or ending.
bool IsMalformed(const error_code& error) {
    return error.category() == http::make_error_code(http::error::bad_method).category() &&
           error != http::error::end_of_stream && error != http::error::partial_message;
}

/// Turns away, from its head alone, what no operation would take.
std::optional<Reply> Screen(const http::request_parser<http::empty_body>& parser) {
    constexpr std::size_t kLongestPath = 64;
    const http::request_header<>& head = parser.get();
    const std::string_view path = View(head.target());
    if (head.version() != 10 && head.version() != 11)
        return Reply{Status::kBadRequest, "The request is not HTTP/1"};
    if (head.method() != http::verb::post || !path.starts_with(CloudProtocol::kPathPrefix) ||
        path.size() > kLongestPath)
        return Reply{Status::kNotFound, "There is no such operation"};
    const std::string type = Text::ToLower(View(head[http::field::content_type]));
    if (type.starts_with("multipart/") || head.count(http::field::content_encoding) || head.count(http::field::range))
        return Reply{Status::kBadRequest, "The request must be plain JSON"};
    if (head.count(http::field::transfer_encoding))
        return Reply{Status::kBadRequest, "The request must give its length"};
    return std::nullopt;
}

http::response<http::string_body> WriteReply(Reply reply, bool keepAlive) {
    static const std::map<int, std::string_view> kReasons{
        {Status::kOk, "OK"},
        {Status::kBadRequest, "Bad Request"},
        {Status::kUnauthorized, "Unauthorized"},
        {Status::kForbidden, "Forbidden"},
        {Status::kNotFound, "Not Found"},
        {kTooSlow, "Request Timeout"},
        {Status::kTooLarge, "Content Too Large"},
        {Status::kTooMany, "Too Many Requests"},
        {kHeadTooLarge, "Request Header Fields Too Large"},
        {Status::kServerError, "Internal Server Error"},
        {Status::kBusy, "Service Unavailable"},
    };
    const auto found = kReasons.find(reply.status);
    const std::string_view reason = found == kReasons.end() ? "Unknown" : found->second;
    http::response<http::string_body> response;
    response.version(11);
    response.result(static_cast<unsigned>(reply.status));
    response.reason({reason.data(), reason.size()});
    response.set(http::field::content_type, reply.IsOk() ? "application/json" : "text/plain; charset=utf-8");
    response.set(http::field::content_length, std::to_string(reply.body.size()));
    response.set(http::field::connection, keepAlive ? "keep-alive" : "close");
    response.body() = std::move(reply.body);
    return response;
}

/// Bytes held for request bodies and answers, all connections together.
class Budget {
public:
    explicit Budget(std::size_t most) : _most(most) {}

    /// `whole` is what the taker holds with these bytes, which decides whether it may use what is kept for small ones.
    bool Take(std::size_t bytes, std::size_t whole = 0) {
        const std::size_t limit = std::max(bytes, whole) > kSmall ? _most - _most / 16 : _most;
        std::size_t used = _used.load();
        do {
            if (bytes > limit || used > limit - bytes)
                return false;
        } while (!_used.compare_exchange_weak(used, used + bytes));
        return true;
    }

    void Give(std::size_t bytes) { _used -= bytes; }

    /// Holds `to` bytes in place of the `from` already held, or nothing more when that does not fit.
    bool Change(std::size_t from, std::size_t to) {
        if (to > from)
            return Take(to - from, to);
        Give(from - to);
        return true;
    }

private:
    const std::size_t _most;
    std::atomic<std::size_t> _used = 0;
};

/// The connections open from each client address.
class Clients {
public:
    explicit Clients(std::size_t most) : _most(most) {}

    bool Enter(const std::string& client) {
        const std::lock_guard lock(_mutex);
        std::size_t& open = _open[client];
        if (open >= _most)
            return false;
        ++open;
        return true;
    }

    void Leave(const std::string& client) {
        const std::lock_guard lock(_mutex);
        const auto found = _open.find(client);
        if (--found->second == 0)
            _open.erase(found);
    }

private:
    const std::size_t _most;
    std::mutex _mutex;
    std::unordered_map<std::string, std::size_t> _open;
};

/// What the server asks of each connection, whatever it speaks.
class Link {
public:
    virtual ~Link() = default;
    virtual void Start() = 0;
    /// Ends the connection unless it is being answered; then it ends once the answer is sent.
    virtual void Stop() = 0;
};

/// What every connection of one server shares.
struct Shared {
    Shared(CloudStore& store, const CloudServerOptions& options)
        : store(store), options(options), budget(options.memoryBudget), clients(options.connectionsPerClient) {
        for (const std::string& proxy : options.trustedProxies) {
            if (const std::optional<asio::ip::address> address = ReadAddress(proxy))
                proxies.push_back(*address);
        }
    }

    bool Trusts(const asio::ip::address& address) const { return std::ranges::find(proxies, address) != proxies.end(); }

    /// False when the server stops, or has as many connections as it may.
    bool Remember(const std::shared_ptr<Link>& link, std::size_t most) {
        const std::lock_guard lock(mutex);
        if (stopping || open.size() >= most)
            return false;
        open.emplace(link.get(), link);
        return true;
    }

    void Forget(const Link* link) {
        const std::lock_guard lock(mutex);
        open.erase(link);
        if (open.empty())
            closed.notify_all();
    }

    CloudStore& store;
    const CloudServerOptions options;
    std::vector<asio::ip::address> proxies;
    Budget budget;
    Clients clients;

    std::mutex mutex;
    std::condition_variable closed;
    std::unordered_map<const Link*, std::weak_ptr<Link>> open;
    std::atomic<bool> stopping = false;
};

/// One client's connection, plain or through TLS, from its first byte to its close. Everything it does runs on its own
/// strand; only the store's answer is worked out elsewhere.
template <class Stream>
class HttpConnection final : public Link, public std::enable_shared_from_this<HttpConnection<Stream>> {
    static constexpr bool kTls = !std::is_same_v<Stream, PlainStream>;

public:
    template <class... Tls>
    HttpConnection(Shared& shared, Socket socket, const asio::ip::address& peer, bool counted, Tls&... tls)
        : _shared(shared), _stream(std::move(socket), tls...), _timer(_stream.get_executor()), _buffer(kReadAhead),
          _peer(peer), _client(ClientKey(peer)), _counted(counted) {}

    ~HttpConnection() override {
        Release();
        if (_counted)
            _shared.clients.Leave(_client);
        _shared.Forget(this);
    }

    void Start() override {
        asio::dispatch(_stream.get_executor(), [self = this->shared_from_this()] {
            self->Lowest().expires_after(self->_shared.options.headTime);
            if constexpr (kTls) {
                self->_stream.async_handshake(asio::ssl::stream_base::server, [self](const error_code& error) {
                    if (error)
                        return self->Close();
                    self->ReadHead();
                });
            } else {
                // A TLS client on the plain port would wait for an answer it cannot read.
                beast::async_detect_ssl(self->_stream, self->_buffer, [self](const error_code& error, bool tls) {
                    if (error || tls)
                        return self->Close();
                    self->ReadHead();
                });
            }
        });
    }

    void Stop() override {
        asio::post(_stream.get_executor(), [self = this->shared_from_this()] {
            if (!self->_answering)
                self->Close();
        });
    }

private:
    PlainStream& Lowest() { return beast::get_lowest_layer(_stream); }

    template <class Method>
    auto Then(Method method) {
        return beast::bind_front_handler(method, this->shared_from_this());
    }

    void ReadHead() {
        _head.emplace();
        _head->header_limit(kLongestHead);
        _head->body_limit(CloudProtocol::kLargestRequest);
        Lowest().expires_after(_shared.options.headTime);
        http::async_read_header(_stream, _buffer, *_head, Then(&HttpConnection::OnHead));
    }

    void OnHead(const error_code& error, std::size_t) {
        if (_closed)
            return;
        if (IsMalformed(error))
            return Refuse(Unreadable(error));
        if (error)
            return Close();
        if (std::optional<Reply> refusal = Screen(*_head))
            return Refuse(std::move(*refusal));
        if (!Hold(_head->content_length().value_or(0)))
            return Refuse(kBusy);
        Begin(_head->get());
        _closeAfter = !_head->keep_alive() || ++_requests >= kRequestsPerConnection;
        _body.emplace(std::move(*_head));
        _head.reset();

        // The stream's own timeout closes the socket, which would leave no way to say why.
        Lowest().expires_never();
        _late = false;
        _timer.expires_after(_shared.options.bodyTime);
        _timer.async_wait([self = this->shared_from_this()](const error_code& error) {
            if (error)
                return;
            self->_late = true;
            error_code ignored;
            self->Lowest().socket().cancel(ignored);
        });
        http::async_read(_stream, _buffer, *_body, Then(&HttpConnection::OnBody));
    }

    void Begin(const http::request_header<>& head) {
        constexpr std::string_view kBearer = "Bearer ";
        _request = {.operation = std::string(View(head.target()).substr(CloudProtocol::kPathPrefix.size())),
                    .client = ClientOf(head)};
        if (const std::string_view authorization = View(head[http::field::authorization]);
            authorization.starts_with(kBearer))
            _request.token = authorization.substr(kBearer.size());
    }

    /// The peer, unless it is a trusted proxy: then the last address that it was given and does not trust.
    std::string ClientOf(const http::request_header<>& head) const {
        if (!_shared.Trusts(_peer))
            return _client;
        std::vector<std::string_view> chain;
        for (auto [field, end] = head.equal_range("X-Forwarded-For"); field != end; ++field) {
            for (const std::string_view address : Text::Split(View(field->value()), ","))
                chain.push_back(address);
        }
        for (auto entry = chain.rbegin(); entry != chain.rend(); ++entry) {
            const std::optional<asio::ip::address> address = ReadAddress(*entry);
            if (!address)
                return _client;
            if (!_shared.Trusts(*address))
                return ClientKey(*address);
        }
        return _client;
    }

    void OnBody(const error_code& error, std::size_t) {
        _timer.cancel();
        if (_closed)
            return;
        if (_late)
            return Refuse({kTooSlow, "The request took too long to arrive"});
        if (error)
            return Close();
        _answering = true;
        _request.body = std::move(_body->get().body());
        _body.reset();
        // A large answer is counted before it is built, or every thread could build one at once beyond the budget.
        const std::size_t building = _request.operation == CloudProtocol::kGetSave ? kBuildingSave : 0;
        if (!Hold(building)) {
            Free(_request);
            Release();
            return Send(kBusy);
        }
        // The store may take a while; the other threads go on with the other connections meanwhile.
        Reply reply = AnswerCloudRequest(_shared.store, _request);
        Free(_request);
        // The text grew as it was written: what it holds past its length would go uncounted for as long as the
        // client takes to read it.
        reply.body.shrink_to_fit();
        // The request's body and what building took are gone; the answer is what stays.
        if (!Keep(reply.body.capacity())) {
            Release();
            reply = kBusy;
        }
        Send(std::move(reply));
    }

    /// Answers at once and ends the connection, whatever of the request is still to come.
    void Refuse(Reply reply) {
        _closeAfter = true;
        Send(std::move(reply));
    }

    void Send(Reply reply) {
        _answering = true;
        _closeAfter = _closeAfter || _shared.stopping;
        _reply = WriteReply(std::move(reply), !_closeAfter);
        Lowest().expires_after(kWriteTime);
        http::async_write(_stream, _reply, Then(&HttpConnection::OnSent));
    }

    void OnSent(const error_code& error, std::size_t) {
        _answering = false;
        Free(_reply);
        Release();
        if (error)
            return Close();
        if (_closeAfter || _shared.stopping)
            return Linger();
        ReadHead();
    }

    /// Says that nothing more comes, and waits a little for the client to close first, so that the answer is not lost
    /// to a reset.
    void Linger() {
        Lowest().expires_after(kLingerTime);
        if constexpr (kTls) {
            _stream.async_shutdown([self = this->shared_from_this()](const error_code&) { self->Close(); });
        } else {
            error_code ignored;
            Lowest().socket().shutdown(tcp::socket::shutdown_send, ignored);
            Drain();
        }
    }

    void Drain() {
        constexpr std::size_t kDropped = 4096;
        _buffer.clear();
        Lowest().async_read_some(_buffer.prepare(kDropped),
                                 [self = this->shared_from_this()](const error_code& error, std::size_t) {
                                     if (error)
                                         return self->Close();
                                     self->Drain();
                                 });
    }

    void Close() {
        if (_closed)
            return;
        _closed = true;
        _timer.cancel();
        error_code ignored;
        Lowest().socket().shutdown(tcp::socket::shutdown_both, ignored);
        Lowest().close();
    }

    bool Hold(std::size_t bytes) {
        if (!_shared.budget.Take(bytes))
            return false;
        _held += bytes;
        return true;
    }

    /// Holds `bytes` in place of all that the connection holds, or keeps what it holds when that does not fit.
    bool Keep(std::size_t bytes) {
        if (!_shared.budget.Change(_held, bytes))
            return false;
        _held = bytes;
        return true;
    }

    void Release() { _shared.budget.Give(std::exchange(_held, 0)); }

    Shared& _shared;
    Stream _stream;
    Timer _timer;
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::empty_body>> _head;
    std::optional<http::request_parser<http::string_body>> _body;
    http::response<http::string_body> _reply;
    CloudProtocol::Request _request;
    const asio::ip::address _peer;
    const std::string _client;
    const bool _counted;
    std::size_t _held = 0;
    std::size_t _requests = 0;
    bool _closeAfter = false;
    bool _answering = false;
    bool _late = false;
    bool _closed = false;
};

} // namespace

class CloudServer::Service {
public:
    Service(CloudStore& store, const CloudServerOptions& options)
        : _shared(store, options), _mostConnections(MostConnections()), _tls(MakeTlsContext(options)),
          _acceptor(asio::make_strand(_io)) {}

    ~Service() {
        asio::post(_acceptor.get_executor(), [this] {
            error_code ignored;
            _acceptor.close(ignored);
        });
        std::vector<std::shared_ptr<Link>> open;
        {
            const std::lock_guard lock(_shared.mutex);
            _shared.stopping = true;
            for (const auto& [link, weak] : _shared.open) {
                if (std::shared_ptr<Link> strong = weak.lock())
                    open.push_back(std::move(strong));
            }
        }
        for (const std::shared_ptr<Link>& link : open)
            link->Stop();
        open.clear();
        {
            std::unique_lock lock(_shared.mutex);
            _shared.closed.wait(lock, [&] { return _shared.open.empty(); });
        }
        _io.stop();
        for (std::thread& thread : _threads)
            thread.join();
    }

    int Listen() {
        const CloudServerOptions& options = _shared.options;
        tcp::resolver resolver(_io);
        error_code error;
        const auto found = resolver.resolve(options.host, std::to_string(options.port),
                                            tcp::resolver::passive | tcp::resolver::numeric_service, error);
        if (error)
            throw std::runtime_error(fmt::format("Cannot listen on {}: the host is unknown", options.host));
        for (const auto& entry : found) {
            error_code failed;
            _acceptor.open(entry.endpoint().protocol(), failed);
            if (failed)
                continue;
            KeepFromChildren(_acceptor.native_handle());
            // No SO_REUSEPORT: a second server must not share the port unnoticed.
            _acceptor.set_option(asio::socket_base::reuse_address(true), failed);
            if (!failed)
                _acceptor.bind(entry.endpoint(), failed);
            if (!failed)
                _acceptor.listen(asio::socket_base::max_listen_connections, failed);
            // So that taking the connections that wait stops when there are none.
            if (!failed)
                _acceptor.non_blocking(true, failed);
            if (!failed)
                return _acceptor.local_endpoint().port();
            _acceptor.close(failed);
        }
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", options.host, options.port));
    }

    void Start() {
        Accept();
        const unsigned threads = std::max(kThreads, std::thread::hardware_concurrency());
        for (unsigned index = 0; index < threads; ++index)
            _threads.emplace_back([this] { _io.run(); });
    }

private:
    void Accept() {
        _acceptor.async_accept(asio::make_strand(_io), [this](const error_code& error, Socket socket) {
            if (error == asio::error::operation_aborted || !_acceptor.is_open())
                return;
            if (!error)
                Take(std::move(socket));
            TakeWaiting();
            Accept();
        });
    }

    /// Takes the connections that wait already. One at a time, a burst of them was taken as slowly as the queue that
    /// their own requests fill turned, and a client that came after them waited as long for its first answer.
    void TakeWaiting() {
        constexpr int kTakenAtOnce = 128;
        for (int taken = 0; taken < kTakenAtOnce; ++taken) {
            error_code error;
            Socket socket = _acceptor.accept(asio::make_strand(_io), error);
            if (error)
                return;
            Take(std::move(socket));
        }
    }

    void Take(Socket socket) {
        KeepFromChildren(socket.native_handle());
        error_code failed;
        const tcp::endpoint peer = socket.remote_endpoint(failed);
        if (failed)
            return;
        const asio::ip::address address = Plain(peer.address());
        const bool counted = !_shared.Trusts(address);
        if (counted && !_shared.clients.Enter(ClientKey(address)))
            return;
        socket.set_option(tcp::no_delay(true), failed);
        std::shared_ptr<Link> connection;
        if (_tls)
            connection =
                std::make_shared<HttpConnection<TlsStream>>(_shared, std::move(socket), address, counted, *_tls);
        else
            connection = std::make_shared<HttpConnection<PlainStream>>(_shared, std::move(socket), address, counted);
        if (_shared.Remember(connection, _mostConnections))
            connection->Start();
    }

    Shared _shared;
    const std::size_t _mostConnections;
    std::optional<asio::ssl::context> _tls;
    asio::io_context _io;
    /// Keeps the threads waiting until the stop has seen every connection closed.
    asio::executor_work_guard<asio::io_context::executor_type> _work = asio::make_work_guard(_io);
    tcp::acceptor _acceptor;
    std::vector<std::thread> _threads;
};

CloudServer::CloudServer(CloudStore& store, const CloudServerOptions& options)
    : _service(std::make_unique<Service>(store, options)) {
    const int port = _service->Listen();
    const bool needsBrackets = options.host.find(':') != std::string::npos;
    _address = fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https",
                           needsBrackets ? "[" + options.host + "]" : options.host, port);
    _service->Start();
}

CloudServer::~CloudServer() = default;

} // namespace fh
