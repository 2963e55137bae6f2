#pragma once

#include <string>

namespace fh {

/// The HTTP statuses that the game and its server use.
namespace Status {

inline constexpr int kNoAnswer = 0;
inline constexpr int kOk = 200;
inline constexpr int kBadRequest = 400;
inline constexpr int kUnauthorized = 401;
inline constexpr int kForbidden = 403;
inline constexpr int kNotFound = 404;
inline constexpr int kTooLarge = 413;
inline constexpr int kTooMany = 429;
inline constexpr int kServerError = 500;
inline constexpr int kBusy = 503;

} // namespace Status

/// The answer to a request. Unless it is a success, the body says what went wrong.
struct Reply {
    int status = Status::kNoAnswer;
    std::string body;

    bool IsOk() const { return status == Status::kOk; }
};

} // namespace fh
