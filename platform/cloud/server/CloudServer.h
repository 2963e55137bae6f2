#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace fh {

class CloudStore;

struct CloudServerOptions {
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// PEM files. With them the server speaks HTTPS.
    std::string certificate;
    std::string privateKey;
};

/// Serves a cloud store over HTTP(S), on threads of its own, for as long as it lives.
class CloudServer {
public:
    /// Throws `std::runtime_error` when it cannot listen.
    CloudServer(CloudStore& store, const CloudServerOptions& options);
    ~CloudServer();

    /// What a game gives as its cloud: "http://127.0.0.1:8080".
    const std::string& Address() const { return _address; }

private:
    void Route(CloudStore& store);
    int Bind(const CloudServerOptions& options);

    std::unique_ptr<httplib::Server> _server;
    std::string _address;
    std::thread _thread;
};

} // namespace fh
