/*
 * Fills texts in two ways: StringFormatter swaps plain keys for values, one key after another over
 * the whole text, while NamedFormatString::Format walks the text once and looks up bracketed
 * names. In the second, the walk and the helper that reads a name share one position, which the
 * helper moves on to the closing bracket.
 */
#include "framework/core/StringFormatter.h"

#include "engine/core/Text.h"

namespace fh {
namespace {

bool isEscapeCharacter(std::string_view paramString, std::size_t currentPosition, char character) {
    return currentPosition + 1 < paramString.size() && paramString[currentPosition + 1] == character;
}

/// Reads the name that starts after `position`, and leaves `position` on its closing bracket.
std::string ExtractParamWord(std::string_view format, std::size_t& position) {
    const std::size_t start = ++position;
    for (; position < format.size(); ++position) {
        // A run of closing brackets ends the name at its last one: "<a>>" looks up "a>".
        if (format[position] == '>' && !isEscapeCharacter(format, position, '>'))
            return std::string(format.substr(start, position - start));
    }
    throw FormatError("A placeholder is never closed.");
}

void InsertArguments(std::string& result, const std::string& name, const std::map<std::string, std::string>& words) {
    const auto word = words.find(name);
    if (word == words.end())
        throw FormatError("There is no word for the placeholder " + name + ".");
    result += word->second;
}

} // namespace

StringFormatter& StringFormatter::Add(const std::string& key, std::string val) {
    Parameters[key] = std::move(val);
    return *this;
}

StringFormatter& StringFormatter::Add(const std::string& key, float val) {
    return Add(key, Text::FromFloat(val));
}

std::string StringFormatter::ToString() const {
    std::string text = Str;
    // Later keys also apply to values already put in, and a key that begins another one must be
    // added after it: with "@a" first, "@ab" turns into the value of "@a" followed by "b".
    for (const auto& [key, value] : Parameters)
        text = Text::ReplaceAll(text, key, value);
    return text;
}

std::string NamedFormatString::Format(std::string_view format, const std::map<std::string, std::string>& words) {
    std::string result;
    for (std::size_t position = 0; position < format.size(); ++position) {
        const char letter = format[position];
        const bool isBracket = letter == '<' || letter == '>';
        if (!isBracket)
            result += letter;
        else if (isEscapeCharacter(format, position, letter))
            result += format[++position];
        else if (letter == '<')
            InsertArguments(result, ExtractParamWord(format, position), words);
        else
            throw FormatError("A closing bracket has no opening one.");
    }
    return result;
}

} // namespace fh
