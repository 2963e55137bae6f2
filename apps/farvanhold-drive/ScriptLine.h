#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fh {

/// One line of a script, split at blanks. A text in double quotes is one word, and `#` begins a comment.
/// Single quotes hold a name with blanks. Whatever is malformed throws `ScriptError`.
class ScriptLine {
public:
    explicit ScriptLine(std::string_view text);

    bool IsEmpty() const { return _words.empty(); }
    const std::string& Command() const { return _words.front(); }
    std::size_t ArgumentCount() const { return _words.size() - 1; }

    /// Keeps its double quotes, which mark it as a label's text.
    const std::string& Target(std::size_t argument) const { return _words.at(argument + 1); }
    std::string Text(std::size_t argument) const;
    double Number(std::size_t argument) const;

private:
    std::vector<std::string> _words;
};

} // namespace fh
