#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fh {

struct StyledCharacter {
    char32_t code = 0;
    /// Set inside a colour tag.
    std::optional<Color> color;
};

/// Reads the markup of labels: `<color=…>` with a colour of the palette or in hexadecimal, which may nest; `<b>` and
/// `<i>`, which the one typeface ignores. Anything else is text.
namespace RichText {

/// Takes any bytes: what is not UTF-8 becomes a replacement character, and control characters but the line break go.
std::vector<StyledCharacter> Parse(std::string_view text, bool readTags);
std::string ToUtf8(const std::vector<StyledCharacter>& characters);

} // namespace RichText

} // namespace fh
