#include "engine/ui/text/LineBreaks.h"

#include <string_view>

namespace fh::LineBreaks {

namespace {

constexpr std::u32string_view kBlanks = U" \u200b\u3000";
constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！％ー〜…々）」』】ぁぃぅぇぉっゃゅょァィゥェォッャュョ.,:;!?%)]ๆฯ";
constexpr std::u32string_view kNeverLast = U"（「『【([เแโใไ";
// Thai has no blanks between words. These vowels open or close a syllable, which is the next best place.
constexpr std::u32string_view kThaiOpeners = U"เแโใไ";
constexpr std::u32string_view kThaiClosers = U"ะำๆ";

bool IsAnyOf(std::u32string_view set, char32_t code) {
    return set.find(code) != std::u32string_view::npos;
}

/// Japanese breaks between any two characters. Korean, like Latin, breaks at its blanks.
bool IsJapanese(char32_t code) {
    return (code >= 0x3000 && code <= 0x30ff) || (code >= 0x3400 && code <= 0x9fff) ||
           (code >= 0xff00 && code <= 0xffef);
}

} // namespace

bool IsBlank(char32_t code) {
    return IsAnyOf(kBlanks, code);
}

bool AllowedBetween(char32_t before, char32_t after) {
    if (IsBlank(after))
        return false;
    if (IsBlank(before))
        return true;
    const bool place =
        IsJapanese(before) || IsJapanese(after) || IsAnyOf(kThaiOpeners, after) || IsAnyOf(kThaiClosers, before);
    return place && !IsAnyOf(kNeverFirst, after) && !IsAnyOf(kNeverLast, before);
}

} // namespace fh::LineBreaks
