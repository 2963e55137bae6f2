/*
 * Builds a table from a text of names and looks values up in both directions, with decimal numbers
 * standing in where no name fits.
 */
#include "engine/core/Enum.h"

#include "engine/core/Text.h"

#include <charconv>

namespace fh {
namespace {

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text must be a number that fits an `int`: "12x" and an overflow both give nullopt.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

} // namespace

EnumTable::EnumTable(std::string_view names) {
    int next = 0;
    for (const std::string_view word : Text::Split(names)) {
        const std::size_t equals = word.find('=');
        // A number restarts the count: "A B=5 C" gives 0, 5 and 6. One that cannot be read throws.
        if (equals != std::string_view::npos)
            next = ParseInt(word.substr(equals + 1)).value();
        _entries.push_back({std::string(word.substr(0, equals)), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    for (const Entry& entry : _entries) {
        if (entry.value == value)
            return entry.name;
    }
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const Entry& entry : _entries) {
        if (entry.name == name)
            return entry.value;
    }
    return ParseInt(name);
}

} // namespace fh
