/*
 * Names the JSON fields of the sign-in messages and checks a name and password against the limits
 * of the protocol.
 */
#include "platform/cloud/CloudProtocol.h"

#include "engine/core/Text.h"

namespace fh::CloudProtocol {

void Credentials::Describe(Type<Credentials>& type) {
    type.Field("name", &Credentials::name);
    type.Field("password", &Credentials::password);
    type.Field("clientId", &Credentials::clientId);
}

// Lengths count bytes, not characters: a name of 64 letters with two bytes each just fits into
// 128. Bytes below the space are refused, while those of UTF-8 letters pass.
bool Credentials::AreWellFormed() const {
    const bool printable = std::ranges::none_of(name, [](unsigned char byte) { return byte < ' '; });
    return printable && !name.empty() && name == Text::Trim(name) && name.size() <= kLongestName &&
           password.size() >= kShortestPassword && password.size() <= kLongestPassword &&
           clientId.size() <= kLongestName;
}

void Session::Describe(Type<Session>& type) {
    type.Field("userId", &Session::userId);
    type.Field("displayName", &Session::displayName);
    type.Field("token", &Session::token);
}

} // namespace fh::CloudProtocol
