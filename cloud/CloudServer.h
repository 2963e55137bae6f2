#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace fh {

class CloudStore;

/// The status of a request whose head is longer than the server reads.
inline constexpr int kHeadTooLarge = 431;
/// The status of a request whose body did not arrive in time.
inline constexpr int kTooSlow = 408;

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
    /// Request bodies and answers held at once, all connections together; past that a request is answered 503.
    std::size_t memoryBudget = 256 << 20;
    /// Connections that one client address may hold open at once. A trusted proxy speaks for many and has no limit.
    std::size_t connectionsPerClient = 256;
};

/// Serves a cloud store over HTTP(S) for as long as it lives. A pool of threads waits on every connection at once and
/// answers the requests that have arrived whole, so a client that sends or reads slowly holds up nobody.
class CloudServer {
public:
    /// Throws `std::runtime_error` when it cannot listen.
    CloudServer(CloudStore& store, const CloudServerOptions& options);
    /// Takes no more requests, and returns once those that had arrived whole are answered.
    ~CloudServer();

    /// What a game gives as its cloud: "http://127.0.0.1:8080".
    const std::string& Address() const { return _address; }

private:
    class Service;

    std::unique_ptr<Service> _service;
    std::string _address;
};

} // namespace fh
