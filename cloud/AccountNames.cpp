/*
 * Turns a name into the key it is compared by. The raw name is checked character by character
 * first, and only one that passes is folded, so a refused name never reaches the normalizer.
 */
#include "cloud/AccountNames.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace fh::AccountNames {

namespace {

bool IsPlain(UChar32 character) {
    constexpr std::uint32_t kHidden =
        U_GC_CC_MASK | U_GC_CF_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK | U_GC_CO_MASK | U_GC_CN_MASK | U_GC_CS_MASK;
    // The category alone is not enough: U+3164, the Hangul filler, counts as a letter yet shows
    // nothing, and only the second test catches it.
    return (U_GET_GC_MASK(character) & kHidden) == 0 &&
           !u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsPlainUtf8(std::string_view name) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
    const auto length = static_cast<std::int32_t>(name.size());
    for (std::int32_t offset = 0; offset < length;) {
        UChar32 character = 0;
        // Moves `offset` past what it read and gives a negative value for ill-formed bytes, so the
        // sign is tested before any property is looked up.
        U8_NEXT(bytes, offset, length, character);
        if (character < 0 || !IsPlain(character))
            return false;
    }
    return true;
}

} // namespace

std::optional<std::string> KeyOf(std::string_view name) {
    if (name.empty() || !IsPlainUtf8(name))
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    if (U_FAILURE(status))
        throw std::runtime_error("Names cannot be compared: the Unicode tables are missing");
    const icu::UnicodeString key =
        folding->normalize(icu::UnicodeString::fromUTF8({name.data(), static_cast<std::int32_t>(name.size())}), status);
    if (U_FAILURE(status))
        return std::nullopt;
    std::string text;
    key.toUTF8String(text);
    return text;
}

} // namespace fh::AccountNames
