#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fh {

class Font;

/// One glyph at its place. Lengths are in ems, from the start of its line's baseline.
struct PlacedGlyph {
    Font* font = nullptr;
    unsigned id = 0;
    Vec2 position{0};
    /// Which character of the text, markup aside, it belongs to.
    int character = 0;
    /// Set inside a colour tag.
    std::optional<Color> color;
};

struct TextLine {
    std::vector<PlacedGlyph> glyphs;
    float width = 0;
};

/// A text shaped once, which can then be broken into lines at any width. Lengths are in ems, so one layout serves
/// every font size.
class TextLayout {
public:
    static constexpr float kLineHeight = 1.2f;
    /// From the top of a line down to its baseline; it centres capitals and digits.
    static constexpr float kBaseline = 0.95f;
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    TextLayout() = default;
    /// Takes any bytes. The result is not yet wrapped.
    TextLayout(std::string_view text, bool richText);

    /// Breaks lines between words, or inside one that is too long. False when it had to do that.
    bool Wrap(float maxWidth);
    /// Drops what lies beyond that many lines or that width, and marks the cut with an ellipsis.
    void Truncate(int maxLines, float maxWidth);

    const std::vector<TextLine>& Lines() const { return _lines; }
    Vec2 Size() const;

private:
    /// Glyphs that stay together: a letter with its marks.
    struct Cluster {
        std::size_t firstGlyph = 0;
        std::size_t glyphCount = 0;
        float advance = 0;
        char32_t code = 0;
        bool canStartLine = false;
    };

    void AddLine(std::size_t from, std::size_t to);

    std::vector<PlacedGlyph> _glyphs;
    std::vector<Cluster> _clusters;
    std::vector<TextLine> _lines;
};

} // namespace fh
