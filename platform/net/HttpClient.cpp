/*
 * Fetches web addresses on a worker thread. WebClient checks the address and queues a request,
 * whose Perform blocks on that thread while the caller awaits the reply. A failure without an HTTP
 * answer becomes kNoAnswer with the reason as body; a received status, even 404, is passed on
 * unchanged.
 */
#include "platform/net/HttpClient.h"

#include "engine/core/Wait.h"
#include "platform/storage/BuildSettings.h"

#include <httplib.h>

namespace fh {

namespace {

constexpr std::chrono::seconds kConnectTime{3};
constexpr std::chrono::seconds kSilenceTime{5};
constexpr std::chrono::seconds kTotalTime{15};
constexpr std::size_t kLargestAnswer = 8 << 20;

class WebClient : public HttpClient {
public:
    Task<Reply> Get(std::string address) override {
        if (!HttpRequest::IsWebAddress(address))
            return Refuse();
        // The settings are read here, before the job is queued, and the job gets its own copy of
        // the request because it may outlive the queue.
        const HttpRequest request{.address = std::move(address),
                                  .trustedCertificates = Platform::Get<BuildSettings>().trustedCertificates};
        return _queue.Send([request] { return request.Perform(); });
    }

private:
    // Waits a frame, so that a refusal also arrives later, as a queued reply does.
    static Task<Reply> Refuse() {
        co_await NextFrame();
        co_return Reply{Status::kNoAnswer, "No address is set"};
    }

    RequestQueue _queue{RequestQueue::Destination::Network};
};

} // namespace

bool HttpRequest::IsWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

Reply HttpRequest::Perform() const {
    const std::size_t pathStart = std::min(address.find_first_of("/?", address.find("//") + 2), address.size());
    httplib::Client client(address.substr(0, pathStart));
    if (!client.is_valid())
        return {Status::kNoAnswer, "The address is not valid"};
    client.set_connection_timeout(kConnectTime);
    client.set_read_timeout(kSilenceTime);
    client.set_write_timeout(kSilenceTime);
    client.set_tcp_nodelay(true);
    if (!trustedCertificates.empty())
        client.set_ca_cert_path(trustedCertificates);
    if (!bearerToken.empty())
        client.set_bearer_token_auth(bearerToken);

    httplib::Request request;
    request.method = json ? "POST" : "GET";
    request.path = address.substr(pathStart);
    if (!request.path.starts_with('/'))
        request.path.insert(0, "/");
    if (json) {
        request.body = *json;
        request.set_header("Content-Type", "application/json");
    }
    std::string body;
    const auto deadline = std::chrono::steady_clock::now() + kTotalTime;
    // Returning false cancels the transfer, and the partial body is dropped. The deadline matters
    // because the read time-out starts again with each piece, so a slow trickle would never trip
    // it.
    request.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
        body.append(data, size);
        return body.size() <= kLargestAnswer && std::chrono::steady_clock::now() < deadline;
    };

    const httplib::Result result = client.send(request);
    if (!result)
        return {Status::kNoAnswer, "No answer: " + httplib::to_string(result.error())};
    return {result->status, std::move(body)};
}

std::shared_ptr<HttpClient> HttpClient::CreateDefault() {
    return std::make_shared<WebClient>();
}

} // namespace fh
