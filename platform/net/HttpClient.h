#pragma once

#include "platform/Platform.h"
#include "platform/net/RequestQueue.h"

#include <optional>

namespace fh {

/// One exchange with a web server.
struct HttpRequest {
    static bool IsWebAddress(std::string_view address);

    /// Blocks until the answer or a time-out. An HTTPS server must prove its name.
    Reply Perform() const;

    std::string address;
    /// With JSON to send it is a POST, otherwise a GET.
    std::optional<std::string> json;
    std::string bearerToken;
    /// A PEM file that takes the place of the system's authorities.
    std::string trustedCertificates;
};

/// Fetches from the web without holding up a frame.
class HttpClient : public Object {
public:
    static std::shared_ptr<HttpClient> CreateDefault();
    virtual ~HttpClient() = default;

    /// Always answers, on a later frame. An empty address counts as a failed request.
    virtual Task<Reply> Get(std::string address) = 0;
};

} // namespace fh
