/*
 * Encrypts and decrypts bytes or text with one key taken from the build settings. Both directions
 * run through `Transform`, which asks `CreateRijndaelManaged` for a fresh cipher context, so no
 * state is kept between calls. Text goes out through encryption and then Base64, and comes back in
 * the reverse order. Failures surface as `CipherError`.
 */
#include "framework/core/utilities/FileEncrypted.h"

#include "platform/storage/BuildSettings.h"

#include <openssl/evp.h>

namespace fh::FileEncrypted {
namespace {

constexpr std::size_t kBlockSize = 16;

// The order matters: the values 0 and 1 go straight to OpenSSL, which reads 1 as encrypt and 0 as
// decrypt.
enum class Direction { Decrypt, Encrypt };
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Cipher CreateRijndaelManaged(Direction direction) {
    const Bytes key(PrivateKey().begin(), PrivateKey().end());
    // OpenSSL reads 16 key bytes from the bare pointer without knowing the vector's length, so a
    // shorter one must stop here.
    if (key.size() < kBlockSize)
        throw CipherError("The pass string is shorter than a key.");
    Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!cipher ||
        EVP_CipherInit(cipher.get(), EVP_aes_128_ecb(), key.data(), nullptr, static_cast<int>(direction)) != 1)
        throw CipherError("AES is not available.");
    return cipher;
}

Bytes Transform(const Bytes& input, Direction direction) {
    const Cipher cipher = CreateRijndaelManaged(direction);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes become 32, and 16 also
    // become 32.
    Bytes output(input.size() + kBlockSize);
    int body = 0;
    int tail = 0;
    // The update must run first, because `body` tells where the final block goes. When decrypting,
    // the final call also checks the padding, so empty input throws.
    if (EVP_CipherUpdate(cipher.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal(cipher.get(), output.data() + body, &tail) != 1)
        throw CipherError("The data is damaged, or was written with another pass string.");
    output.resize(static_cast<std::size_t>(body + tail));
    return output;
}

std::string ToBase64(const Bytes& bytes) {
    // Four characters for each started group of three bytes, plus the terminating zero that
    // OpenSSL writes: 16 bytes need 24 + 1. The returned length leaves that zero out.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return {text.begin(), text.begin() + length};
}

Bytes FromBase64(std::string_view text) {
    Bytes digits(text.begin(), text.end());
    std::erase_if(digits, [](unsigned char letter) { return letter == ' ' || letter == '\r' || letter == '\n'; });
    Bytes bytes(digits.size());
    const int length =
        digits.empty() ? 0 : EVP_DecodeBlock(bytes.data(), digits.data(), static_cast<int>(digits.size()));
    // OpenSSL counts padding as decoded zero bytes, so it is taken off: "TQ==" decodes to 3 bytes,
    // less 2, which leaves 1.
    const auto padding = digits.end() - std::find(digits.begin(), digits.end(), '=');
    if (length < 0 || padding > 2)
        throw CipherError("The text is not Base64.");
    bytes.resize(static_cast<std::size_t>(length - padding));
    return bytes;
}

} // namespace

// Used by free functions that encrypt and decrypt, which have no component to inject into.
const std::string& PrivateKey() {
    return Platform::Get<BuildSettings>().cipherPassString;
}

Bytes EncryptData(const Bytes& toEncryptArray) {
    return Transform(toEncryptArray, Direction::Encrypt);
}

Bytes EncryptDataBytes(std::string_view toEncrypt) {
    return EncryptData(Bytes(toEncrypt.begin(), toEncrypt.end()));
}

std::string EncryptData(std::string_view toEncrypt) {
    return ToBase64(EncryptDataBytes(toEncrypt));
}

Bytes DecryptData(const Bytes& toDecrypt) {
    return Transform(toDecrypt, Direction::Decrypt);
}

std::string DecryptData(std::string_view toDecrypt) {
    const Bytes plain = DecryptData(FromBase64(toDecrypt));
    return {plain.begin(), plain.end()};
}

} // namespace fh::FileEncrypted
