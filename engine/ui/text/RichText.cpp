/*
 * Turns UTF-8 text into a list of characters with their colours, and such a list back into plain
 * UTF-8. Parse eats the text from the front: TakeTag first looks for markup there, and what it
 * declines TakeCharacter decodes as text. Both shorten the same view and need it to be non-empty.
 * Open colours lie on a stack, whose top goes to the characters that follow.
 */
#include "engine/ui/text/RichText.h"

#include <bit>

namespace fh::RichText {

namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCode = 0x10ffff;
constexpr std::size_t kLongestTag = 48;
/// The smallest code that needs one, two, three and four bytes.
constexpr std::array<char32_t, 4> kFirstCodeOfLength{0, 0x80, 0x800, 0x10000};

/// What the names that texts commonly use stand for when the palette lacks them.
constexpr std::pair<std::string_view, std::string_view> kCommonColors[] = {
    {"yellow", "gold"}, {"silver", "muted"}, {"white", "#fff"}, {"black", "#000"},
    {"yellow", "#ff0"}, {"silver", "#ccc"},  {"red", "#f00"},   {"green", "#0c0"},
};

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    // A single leading one marks a stray continuation byte, and more than four begin no UTF-8
    // sequence.
    if (length == 1 || length > kFirstCodeOfLength.size())
        return kReplacement;

    char32_t code = lead & (0x7f >> length);
    for (std::size_t taken = 1; taken < length; ++taken) {
        // The byte that breaks the sequence stays in the text, as it may begin the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return kReplacement;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    // Overlong forms are refused too: C0 80 decodes to 0, below the 0x80 that two bytes start at.
    return code < kFirstCodeOfLength[length - 1] || code > kLastCode || surrogate ? kReplacement : code;
}

std::optional<Color> ReadColor(std::string_view name) {
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        name = name.substr(1, name.size() - 2);
    std::optional<Color> color = Color::Parse(name);
    // The first meaning that parses wins, so the order of the table counts: "yellow" tries "gold"
    // and only then "#ff0".
    for (const auto& [common, meaning] : kCommonColors) {
        if (!color && name == common)
            color = Color::Parse(meaning);
    }
    return color;
}

bool ApplyTag(std::string_view tag, std::vector<Color>& colors) {
    constexpr std::string_view kColorTag = "color=";
    if (tag.starts_with(kColorTag)) {
        const std::optional<Color> color = ReadColor(tag.substr(kColorTag.size()));
        if (color)
            colors.push_back(*color);
        return color.has_value();
    }
    // A closing tag with no open colour changes nothing but is still taken out of the text.
    if (tag == "/color" && !colors.empty())
        colors.pop_back();
    return tag == "/color" || tag == "b" || tag == "/b" || tag == "i" || tag == "/i";
}

bool TakeTag(std::string_view& text, std::vector<Color>& colors) {
    if (text.front() != '<')
        return false;
    // The limit counts both brackets. On failure the text is left untouched, so the '<' is then
    // read as a character.
    const std::size_t end = text.substr(0, kLongestTag).find('>');
    if (end == std::string_view::npos || !ApplyTag(text.substr(1, end - 1), colors))
        return false;
    text.remove_prefix(end + 1);
    return true;
}

bool IsControl(char32_t code) {
    return (code < 0x20 && code != '\n') || (code >= 0x7f && code < 0xa0);
}

} // namespace

std::vector<StyledCharacter> Parse(std::string_view text, bool readTags) {
    std::vector<StyledCharacter> characters;
    std::vector<Color> colors;
    while (!text.empty()) {
        if (readTags && TakeTag(text, colors))
            continue;
        char32_t code = TakeCharacter(text);
        // This comes before the control check, which would drop the tab and join the words around
        // it.
        if (code == '\t')
            code = ' ';
        if (!IsControl(code))
            characters.push_back({code, colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
    return characters;
}

std::string ToUtf8(const std::vector<StyledCharacter>& characters) {
    std::string text;
    for (const auto& [code, color] : characters) {
        // The number of bytes after the lead. U+20AC gives 2: 0xff80 >> 2 ends in E0, and the
        // bytes become E2 82 AC.
        const auto following = std::ranges::upper_bound(kFirstCodeOfLength, code) - kFirstCodeOfLength.begin() - 1;
        const unsigned lead = following == 0 ? 0 : 0xff80u >> following;
        text += static_cast<char>(lead | code >> (6 * following));
        for (auto left = following - 1; left >= 0; --left)
            text += static_cast<char>(0x80 | (code >> (6 * left) & 0x3f));
    }
    return text;
}

} // namespace fh::RichText
