#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace fh {

class CloudStore;

struct CloudServerOptions {
    std::string host = "127.0.0.1";
    /// 0 takes any free port.
    int port = 0;
    /// PEM files. With them the server speaks HTTPS.
    std::string certificate;
    std::string privateKey;
    /// The proxies whose X-Forwarded-For header names the client; the address of every other peer is its own.
    std::vector<std::string> trustedProxies;
    /// How long a request may take to arrive: its head, from the connection or the previous answer on, and its body.
    std::chrono::milliseconds headTime{10'000};
    std::chrono::milliseconds bodyTime{30'000};
};

/// Serves a cloud store over HTTP(S) for as long as it lives. One thread waits on every connection at once, so a
/// client that sends slowly holds up nobody; a pool of others answers the requests that have arrived whole.
class CloudServer {
public:
    /// Throws `std::runtime_error` when it cannot listen.
    CloudServer(CloudStore& store, const CloudServerOptions& options);
    ~CloudServer();

    /// What a game gives as its cloud: "http://127.0.0.1:8080".
    const std::string& Address() const { return _address; }

private:
    class Loop;

    std::unique_ptr<Loop> _loop;
    std::string _address;
};

} // namespace fh
