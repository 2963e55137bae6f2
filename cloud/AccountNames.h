#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace fh {

/// Account names as people read them: two names that look alike are the same account.
namespace AccountNames {

/// What the store compares: the name in compatibility form with its case folded, so that "Ｒｏｂｉｎ", "ROBIN" and
/// "robin" are one name. Nothing when the name is not valid UTF-8 or holds a character that cannot be seen or typed
/// plainly: controls, invisible format marks, line separators, unassigned or private code points.
std::optional<std::string> KeyOf(std::string_view name);

} // namespace AccountNames

} // namespace fh
