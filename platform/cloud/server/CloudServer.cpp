#include "platform/cloud/server/CloudServer.h"

#include "platform/cloud/server/CloudApi.h"

#include <httplib.h>

namespace fh {

namespace {

constexpr std::size_t kThreads = 32;
constexpr std::size_t kRequestsPerConnection = 1000;
constexpr int kIdleSeconds = 2;
constexpr std::size_t kLongestPath = 64;

std::unique_ptr<httplib::Server> MakeServer(const CloudServerOptions& options) {
    if (options.certificate.empty())
        return std::make_unique<httplib::Server>();
    auto server = std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.privateKey.c_str());
    if (!server->is_valid())
        throw std::runtime_error("The certificate or its key cannot be used");
    return server;
}

void Send(httplib::Response& response, const Reply& reply) {
    response.status = reply.status;
    response.set_content(reply.body, reply.IsOk() ? "application/json" : "text/plain");
}

/// Turns away, before any of its body is read, what no operation would take.
httplib::Server::HandlerResponse Screen(const httplib::Request& request, httplib::Response& response) {
    if (request.method != "POST" || !request.path.starts_with(CloudProtocol::kPathPrefix) ||
        request.path.size() > kLongestPath)
        Send(response, {Status::kNotFound, "There is no such operation"});
    else if (request.is_multipart_form_data() || request.has_header("Content-Encoding") || request.has_header("Range"))
        Send(response, {Status::kBadRequest, "The request must be plain JSON"});
    else
        return httplib::Server::HandlerResponse::Unhandled;
    return httplib::Server::HandlerResponse::Handled;
}

Reply Answer(CloudStore& store, const httplib::Request& http, const httplib::ContentReader& reader) {
    constexpr std::string_view kBearer = "Bearer ";
    CloudProtocol::Request request{.operation = http.path.substr(CloudProtocol::kPathPrefix.size())};
    if (const std::string header = http.get_header_value("Authorization"); header.starts_with(kBearer))
        request.token = header.substr(kBearer.size());

    // The library limits only bodies that announce their length.
    bool tooLarge = http.get_header_value<std::uint64_t>("Content-Length") > CloudProtocol::kLargestRequest;
    const bool complete = reader([&](const char* data, std::size_t size) {
        request.body.append(data, size);
        tooLarge = request.body.size() > CloudProtocol::kLargestRequest;
        return !tooLarge;
    });
    if (tooLarge)
        return {Status::kTooLarge, "The request is too large"};
    if (!complete)
        return {Status::kBadRequest, "The request is incomplete"};
    return AnswerCloudRequest(store, request);
}

} // namespace

CloudServer::CloudServer(CloudStore& store, const CloudServerOptions& options) : _server(MakeServer(options)) {
    _server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    _server->set_tcp_nodelay(true);
    _server->set_keep_alive_max_count(kRequestsPerConnection);
    _server->set_keep_alive_timeout(kIdleSeconds);
    _server->set_payload_max_length(CloudProtocol::kLargestRequest);
    Route(store);

    const int port = Bind(options);
    const bool needsBrackets = options.host.find(':') != std::string::npos;
    _address = fmt::format("{}://{}:{}", options.certificate.empty() ? "http" : "https",
                           needsBrackets ? "[" + options.host + "]" : options.host, port);

    _thread = std::thread([this] { _server->listen_after_bind(); });
    // A stop that comes before the server runs would be lost.
    while (!_server->is_running())
        std::this_thread::yield();
}

CloudServer::~CloudServer() {
    _server->stop();
    _thread.join();
}

void CloudServer::Route(CloudStore& store) {
    _server->set_pre_routing_handler(Screen);
    _server->Post(R"([\s\S]*)",
                  [&store](const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& reader) { Send(response, Answer(store, request, reader)); });
}

int CloudServer::Bind(const CloudServerOptions& options) {
    // The library's own options would let a second server share the port unnoticed.
    const auto listener = std::make_shared<socket_t>();
    _server->set_socket_options([listener](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        *listener = socket;
    });
    int port = options.port;
    if (port == 0)
        port = _server->bind_to_any_port(options.host);
    else if (!_server->bind_to_port(options.host, port))
        port = -1;
    if (port < 0)
        throw std::runtime_error(fmt::format("Cannot listen on {}:{}", options.host, options.port));
    // And it queues only five connections.
    listen(*listener, SOMAXCONN);
    return port;
}

} // namespace fh
