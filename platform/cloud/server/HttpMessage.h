#pragma once

#include "platform/net/Reply.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fh {

/// The status of a request whose head is longer than a server reads.
inline constexpr int kHeadTooLarge = 431;

/// The start of an HTTP/1.1 request, up to its empty line, as far as the cloud server reads it.
struct HttpHead {
    /// The head without its empty line, or a refusal that ends the connection.
    static HttpHead Read(std::string_view text);

    /// The value of every header of that name, in order, case aside.
    std::vector<std::string_view> Values(std::string_view name) const;
    std::optional<std::string_view> Value(std::string_view name) const;

    /// Set when the request cannot be taken; nothing else then counts.
    std::optional<Reply> refusal;
    std::string method;
    std::string path;
    std::uint64_t contentLength = 0;
    bool keepAlive = true;
    std::vector<std::pair<std::string, std::string>> headers;
};

/// A whole answer, with its length, so that nothing cuts it short.
std::string WriteHttpReply(const Reply& reply, bool keepAlive);

} // namespace fh
