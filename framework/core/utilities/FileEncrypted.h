#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fh {

/// Text that is no Base64, or bytes that do not decrypt.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The cipher of the legacy save files: AES-128 in ECB mode with PKCS#7 padding, and Base64 as its text form.
/// It keeps casual eyes out, no more.
namespace FileEncrypted {

using Bytes = std::vector<unsigned char>;

/// The pass string from the build's settings; its first 16 bytes are the key. Never log it.
const std::string& PrivateKey();

Bytes EncryptData(const Bytes& toEncryptArray);
Bytes EncryptDataBytes(std::string_view toEncrypt);
/// To Base64.
std::string EncryptData(std::string_view toEncrypt);

Bytes DecryptData(const Bytes& toDecrypt);
/// From Base64.
std::string DecryptData(std::string_view toDecrypt);

} // namespace FileEncrypted

} // namespace fh
