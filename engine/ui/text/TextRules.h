#pragma once

#include <string>
#include <vector>

namespace fh {

/// How the current language is written, as its translations say: "Language/Fonts" lists the typefaces to try, best
/// first, and "Language/LineBreaks" is its rule for `LineBreaks`. Adding a language takes no code.
namespace TextRules {

/// Fontconfig patterns: the current language's, then those of every other language, without repeats.
const std::vector<std::string>& Fonts();
std::string LineBreakRule();

} // namespace TextRules

} // namespace fh
