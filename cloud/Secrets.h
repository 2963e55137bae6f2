#pragma once

#include <string>
#include <string_view>

namespace fh {

/// Tokens and password hashes, all as text.
namespace Secrets {

/// 256 random bits from the system.
std::string NewToken();
/// What the store keeps of a token, so that a stolen database signs nobody in.
std::string Fingerprint(std::string_view token);

/// "rounds:salt:hash" with a fresh salt. Slow on purpose.
std::string HashPassword(std::string_view password);
bool MatchesPassword(std::string_view stored, std::string_view password);

} // namespace Secrets

} // namespace fh
