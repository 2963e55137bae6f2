/*
 * Makes random tokens, their SHA-256 fingerprints and salted PBKDF2 password hashes; `Derive`
 * builds the stored text both when a password is hashed and when one is checked.
 */
#include "cloud/Secrets.h"

#include "engine/core/Text.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace fh::Secrets {

namespace {

// Goes only into new hashes; `MatchesPassword` takes the count from the stored text, so older
// hashes still match after a change here.
constexpr int kRounds = 600'000;

using Digest = std::array<unsigned char, 32>;

std::string Hex(const Digest& digest) {
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

// OpenSSL reports success as 1, and some calls fail with 0, others with a negative number.
void Require(int result) {
    if (result != 1)
        throw std::runtime_error("A cryptographic operation failed");
}

std::string Derive(std::string_view password, std::string_view salt, int rounds) {
    Digest digest;
    Require(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                              reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                              rounds, EVP_sha256(), digest.size(), digest.data()));
    return fmt::format("{}:{}:{}", rounds, salt, Hex(digest));
}

} // namespace

std::string NewToken() {
    Digest bytes;
    Require(RAND_bytes(bytes.data(), bytes.size()));
    return Hex(bytes);
}

std::string Fingerprint(std::string_view token) {
    Digest digest;
    Require(EVP_Digest(token.data(), token.size(), digest.data(), nullptr, EVP_sha256(), nullptr));
    return Hex(digest);
}

std::string HashPassword(std::string_view password) {
    return Derive(password, NewToken(), kRounds);
}

// Hashes the password again with the stored rounds and salt, and compares in time that does not
// depend on where the texts differ. Stored text without those parts throws instead of giving
// false.
bool MatchesPassword(std::string_view stored, std::string_view password) {
    const std::vector<std::string_view> parts = Text::Split(stored, ":");
    const std::string derived = Derive(password, parts.at(1), std::stoi(std::string(parts.at(0))));
    return derived.size() == stored.size() && CRYPTO_memcmp(derived.data(), stored.data(), stored.size()) == 0;
}

} // namespace fh::Secrets
