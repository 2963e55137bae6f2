/*
 * Cuts a script line into words and turns them into text or numbers on request. The constructor
 * eats the line from the front, trimming blanks before each word, until nothing is left or a word
 * would begin with `#`. Double quotes are put back around a stored word, so that Target can tell a
 * label's text from a name; Text takes them off again.
 */
#include "apps/farvanhold-drive/ScriptLine.h"

#include "engine/core/Text.h"
#include "engine/script/ScriptedPlayer.h"

#include <cmath>

namespace fh {

namespace {

char Unescape(char letter) {
    return letter == 'n' ? '\n' : letter == 'b' ? '\b' : letter;
}

/// Takes a quoted word off the front of `rest` and returns what is between the quotes.
std::string TakeQuoted(std::string_view& rest) {
    const char quote = rest.front();
    std::string inside;
    for (std::size_t at = 1; at < rest.size(); ++at) {
        if (rest[at] == quote) {
            rest.remove_prefix(at + 1);
            return inside;
        }
        // `++at` steps over the escaped letter, so `\"` adds a quote instead of ending the word.
        inside += rest[at] == '\\' && at + 1 < rest.size() ? Unescape(rest[++at]) : rest[at];
    }
    throw ScriptError("a quote is not closed");
}

} // namespace

ScriptLine::ScriptLine(std::string_view text) {
    for (text = Text::Trim(text); !text.empty() && !text.starts_with('#'); text = Text::Trim(text)) {
        if (text.starts_with('"')) {
            _words.push_back('"' + TakeQuoted(text) + '"');
        } else if (text.starts_with('\'')) {
            _words.push_back(TakeQuoted(text));
        } else {
            // With no blank left, the whole rest is the word. A `#` inside a word, as in `a#b`,
            // stays part of it.
            _words.emplace_back(text.substr(0, text.find_first_of(" \t")));
            text.remove_prefix(_words.back().size());
        }
    }
}

std::string ScriptLine::Text(std::size_t argument) const {
    const std::string& word = Target(argument);
    return word.starts_with('"') ? word.substr(1, word.size() - 2) : word;
}

double ScriptLine::Number(std::size_t argument) const {
    const std::optional<double> number = Text::ParseNumber(Target(argument));
    if (!number || !std::isfinite(*number))
        throw ScriptError(Target(argument) + " is not a number");
    return *number;
}

} // namespace fh
