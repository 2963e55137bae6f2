#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace fh {

/// Where a line may end. The rules of each language come from its translations, and the words of scripts written
/// without blanks from the dictionaries of the Unicode library.
namespace LineBreaks {

/// Blanks vanish at the end of a line.
bool IsBlank(char32_t code);

/// For each character, whether a line may start with it. `rule` is a locale ("th", "ja"), optionally followed by
/// "keep-all", which keeps a word whole although its script would allow a break between its letters (Korean).
std::vector<bool> LineStarts(std::span<const char32_t> text, std::string_view rule);

} // namespace LineBreaks

} // namespace fh
