/*
 * Finds where lines may start by running ICU's line iterator over the text and mapping its UTF-16
 * positions back to characters. LineStarts takes the locale from the first word of the rule,
 * borrows the cached iterator for it and drops some breaks when the rule also holds "keep-all".
 * The cached iterators are shared state whose text each call replaces, so calls must not overlap.
 */
#include "engine/ui/text/LineBreaks.h"

#include "engine/core/Text.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>
#include <string>

namespace fh::LineBreaks {

namespace {

constexpr std::u32string_view kBlanks = U" \u200b\u3000";
constexpr std::string_view kKeepAll = "keep-all";
constexpr std::string_view kDefaultLocale = "en";

bool IsAnyOf(std::u32string_view set, char32_t code) {
    return set.find(code) != std::u32string_view::npos;
}

/// One iterator for each rule in use. Text is laid out on the main thread only.
icu::BreakIterator* IteratorFor(const std::string& locale) {
    static std::map<std::string, std::unique_ptr<icu::BreakIterator>, std::less<>> iterators;
    if (const auto found = iterators.find(locale); found != iterators.end())
        return found->second.get();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createLineInstance(icu::Locale::createCanonical(locale.c_str()), status));
    if (U_FAILURE(status))
        iterator.reset();
    // A locale that failed is stored as null, so it is not tried again and LineStarts reports no
    // starts for it.
    return iterators.emplace(locale, std::move(iterator)).first->second.get();
}

bool IsLetter(char32_t code) {
    return u_isUAlphabetic(static_cast<UChar32>(code)) && !IsBlank(code);
}

} // namespace

bool IsBlank(char32_t code) {
    return IsAnyOf(kBlanks, code);
}

std::vector<bool> LineStarts(std::span<const char32_t> text, std::string_view rule) {
    std::vector<bool> starts(text.size(), false);
    const std::vector<std::string_view> words = Text::Split(rule);
    icu::BreakIterator* iterator = IteratorFor(std::string(words.empty() ? kDefaultLocale : words.front()));
    if (!iterator || text.empty())
        return starts;
    const bool keepAll = std::ranges::count(words, kKeepAll) > 0;

    // The iterator counts in UTF-16 units; `characterAt` turns its positions back into characters.
    const icu::UnicodeString units =
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()), static_cast<int32_t>(text.size()));
    // Units at which no character begins, the second half of a surrogate pair and the end, keep
    // text.size(). A letter, an emoji and a letter give 0, 1, 3, 2, 3.
    std::vector<std::size_t> characterAt(static_cast<std::size_t>(units.length()) + 1, text.size());
    for (std::size_t index = 0, unit = 0; index < text.size(); unit += U16_LENGTH(text[index]), ++index)
        characterAt[unit] = index;
    iterator->setText(units);
    for (int32_t unit = iterator->next(); unit != icu::BreakIterator::DONE; unit = iterator->next()) {
        const std::size_t index = characterAt[static_cast<std::size_t>(unit)];
        // The iterator also reports the end of the text, which maps to text.size() and would index
        // past `starts`.
        if (index == 0 || index >= text.size())
            continue;
        if (keepAll && IsLetter(text[index - 1]) && IsLetter(text[index]))
            continue;
        starts[index] = true;
    }
    return starts;
}

} // namespace fh::LineBreaks
