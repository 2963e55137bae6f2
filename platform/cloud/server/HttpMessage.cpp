/*
 * Parses the head of a request into an HttpHead and writes whole replies. Read splits the request
 * line and the headers, settles whether the connection stays open, then has Screen and ReadLength
 * check the method, path, body format and length. The first check that fails puts a ready reply in
 * `refusal`, so a caller must look at that before it uses the other fields.
 */
#include "platform/cloud/server/HttpMessage.h"

#include "engine/core/Text.h"
#include "platform/cloud/CloudProtocol.h"

#include <charconv>

namespace fh {

namespace {

/// 2⁶⁴ has 20 digits; a longer length cannot be meant.
constexpr std::size_t kLongestLength = 19;

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Text::ToLower(a) == Text::ToLower(b);
}

Reply Refuse(int status, std::string reason) {
    return {status, std::move(reason)};
}

// Returns a refusal, or nothing once head.contentLength is settled; without the header it stays 0.
// The body's end must be beyond doubt, or its remaining bytes would be read as the next request,
// so a chunked body and a repeated length are both refused.
std::optional<Reply> ReadLength(HttpHead& head) {
    const std::vector<std::string_view> lengths = head.Values("Content-Length");
    if (head.Value("Transfer-Encoding"))
        return Refuse(Status::kBadRequest, "The request must give its length");
    if (lengths.empty())
        return std::nullopt;
    if (lengths.size() > 1 || lengths[0].empty() || lengths[0].size() > kLongestLength)
        return Refuse(Status::kBadRequest, "The length of the request is malformed");
    const char* end = lengths[0].data() + lengths[0].size();
    // Comparing the end pointer as well as the error demands that the whole value be digits: "12a"
    // would parse as 12 but stop early. A sign is refused too.
    if (std::from_chars(lengths[0].data(), end, head.contentLength) != std::from_chars_result{end, std::errc{}})
        return Refuse(Status::kBadRequest, "The length of the request is malformed");
    if (head.contentLength > CloudProtocol::kLargestRequest)
        return Refuse(Status::kTooLarge, "The request is too large");
    return std::nullopt;
}

/// Turns away what no operation would take.
std::optional<Reply> Screen(HttpHead& head) {
    // Counts all of the request target, including a query.
    constexpr std::size_t kLongestPath = 64;
    if (head.method != "POST" || !head.path.starts_with(CloudProtocol::kPathPrefix) || head.path.size() > kLongestPath)
        return Refuse(Status::kNotFound, "There is no such operation");
    const std::optional<std::string_view> type = head.Value("Content-Type");
    if ((type && Text::ToLower(*type).starts_with("multipart/")) || head.Value("Content-Encoding") ||
        head.Value("Range"))
        return Refuse(Status::kBadRequest, "The request must be plain JSON");
    return ReadLength(head);
}

} // namespace

HttpHead HttpHead::Read(std::string_view text) {
    HttpHead head;
    std::size_t lineEnd = text.find("\r\n");
    const std::string_view requestLine = text.substr(0, lineEnd);
    const std::size_t firstSpace = requestLine.find(' ');
    // Without a first space, npos + 1 wraps to 0 and this search finds nothing either. For "POST
    // /x HTTP/1.1" the spaces are at 4 and 7, which leaves a path of 2 characters.
    const std::size_t secondSpace = requestLine.find(' ', firstSpace + 1);
    const std::string_view version = secondSpace == std::string_view::npos ? "" : requestLine.substr(secondSpace + 1);
    if (firstSpace == std::string_view::npos || secondSpace == std::string_view::npos ||
        !version.starts_with("HTTP/1.")) {
        head.refusal = Refuse(Status::kBadRequest, "The request is not HTTP/1");
        return head;
    }
    head.method = requestLine.substr(0, firstSpace);
    head.path = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    head.keepAlive = version != "HTTP/1.0";

    // Each line starts after the break that ended the one before. The last has no break, so
    // lineEnd becomes npos and the loop ends after it. An empty line has no colon and is refused
    // before line.front() could touch it.
    while (lineEnd != std::string_view::npos) {
        const std::size_t start = lineEnd + 2;
        lineEnd = text.find("\r\n", start);
        const std::string_view line =
            text.substr(start, lineEnd == std::string_view::npos ? text.npos : lineEnd - start);
        const std::size_t colon = line.find(':');
        // A line that goes on the one before, or has no name, could be read two ways.
        if (colon == 0 || colon == std::string_view::npos || line.front() == ' ' || line.front() == '\t') {
            head.refusal = Refuse(Status::kBadRequest, "A header of the request is malformed");
            return head;
        }
        head.headers.emplace_back(line.substr(0, colon), Text::Trim(line.substr(colon + 1)));
    }
    // HTTP/1.1 stays open unless told "close", and HTTP/1.0 closes unless told "keep-alive". Any
    // other value leaves the version's default.
    if (const std::optional<std::string_view> connection = head.Value("Connection"))
        head.keepAlive = SameName(*connection, "keep-alive") || (head.keepAlive && !SameName(*connection, "close"));
    head.refusal = Screen(head);
    return head;
}

// The views point into `headers`, so they last only while the head lives and its headers stay
// unchanged.
std::vector<std::string_view> HttpHead::Values(std::string_view name) const {
    std::vector<std::string_view> values;
    for (const auto& [key, value] : headers) {
        if (SameName(key, name))
            values.push_back(value);
    }
    return values;
}

std::optional<std::string_view> HttpHead::Value(std::string_view name) const {
    const std::vector<std::string_view> values = Values(name);
    return values.empty() ? std::nullopt : std::optional(values.front());
}

std::string WriteHttpReply(const Reply& reply, bool keepAlive) {
    static const std::map<int, std::string_view> kReasons{
        {Status::kOk, "OK"},
        {Status::kBadRequest, "Bad Request"},
        {Status::kUnauthorized, "Unauthorized"},
        {Status::kForbidden, "Forbidden"},
        {Status::kNotFound, "Not Found"},
        {Status::kTooLarge, "Content Too Large"},
        {Status::kTooMany, "Too Many Requests"},
        {kHeadTooLarge, "Request Header Fields Too Large"},
        {Status::kServerError, "Internal Server Error"},
        {Status::kBusy, "Service Unavailable"},
    };
    const auto reason = kReasons.find(reply.status);
    // The length counts bytes, not characters, which is what the client needs to find the end of a
    // UTF-8 body on a connection that stays open.
    return fmt::format("HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: {}\r\n\r\n{}",
                       reply.status, reason == kReasons.end() ? "Unknown" : reason->second,
                       reply.IsOk() ? "application/json" : "text/plain; charset=utf-8", reply.body.size(),
                       keepAlive ? "keep-alive" : "close", reply.body);
}

} // namespace fh
