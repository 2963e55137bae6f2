/*
 * Reads the query part of a URI into an ordered map, and computes MD5 digests as hexadecimal text
 * for bytes or for a stream.
 */
#include "framework/core/utilities/ValueUtilities.h"

#include "engine/core/Text.h"

#include <openssl/evp.h>
#include <openssl/md5.h>

#include <istream>

namespace fh {

OrderedMap<std::string, std::string> UriUtilities::DecodeQueryParameters(std::string_view uri) {
    uri = uri.substr(0, uri.find('#'));
    // Without a question mark the search begins at npos and finds nothing, so the map stays empty.
    const std::size_t start = uri.find_first_not_of('?', uri.find('?'));
    OrderedMap<std::string, std::string> parameters;
    if (start == std::string_view::npos)
        return parameters;
    for (const std::string_view piece : Text::Split(uri.substr(start), "&;")) {
        const std::vector<std::string_view> parts = Text::Split(piece, "=");
        if (parts.empty())
            continue;
        const std::string key(parts.front());
        // Has to be asked before the next line, where operator[] inserts the key. "a=1&a=2" gives
        // "1,2", and "a=b=c" gives the key "a" with the value "b=c".
        const std::string_view separator = parameters.Contains(key) ? "," : "";
        parameters[key] += fmt::format("{}{}", separator, fmt::join(parts.begin() + 1, parts.end(), "="));
    }
    return parameters;
}

std::string HashUtilities::ComputeMD5(std::string_view bytes) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available.");
    // The format applies to each byte in turn, so a byte of 10 gives "0a".
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string HashUtilities::ComputeMD5(std::istream& stream) {
    // The rest of the stream is held in memory at once before it is hashed.
    return ComputeMD5(std::string(std::istreambuf_iterator<char>(stream), {}));
}

} // namespace fh
