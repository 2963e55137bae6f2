/*
 * Shapes a text into glyphs once and then arranges them in lines as often as needed. The
 * constructor parses the markup, asks where lines may start, shapes each run of one font and
 * gathers the glyphs into clusters. Wrap measures clusters and hands ranges of them to AddLine,
 * which copies their glyphs into place. Truncate edits only those copies, so it has to follow
 * Wrap, and another Wrap undoes it.
 */
#include "engine/ui/text/TextLayout.h"

#include "engine/ui/text/Font.h"
#include "engine/ui/text/LineBreaks.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextRules.h"

namespace fh {

namespace {

constexpr char32_t kEllipsis = U'…';
constexpr char32_t kUnknown = U'?';
/// A tower of marks on one letter would draw over whatever stands above it.
constexpr std::size_t kMostGlyphsInCluster = 5;

/// Characters of one typeface.
struct Run {
    Font* font = nullptr;
    std::size_t first = 0;
    std::vector<char32_t> codes;
};

// Every character adds exactly one code, even when it is replaced, so a run's first index plus a
// glyph's cluster leads back to the character. A line break is shaped as a blank; Wrap still
// recognises it, because clusters keep the original code.
std::vector<Run> SplitIntoRuns(const std::vector<StyledCharacter>& characters) {
    std::vector<Run> runs;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        char32_t code = characters[index].code == '\n' ? U' ' : characters[index].code;
        Font* font = Font::For(code);
        if (!font) {
            font = &Font::Main();
            code = kUnknown;
        }
        if (runs.empty() || runs.back().font != font)
            runs.push_back({font, index});
        runs.back().codes.push_back(code);
    }
    return runs;
}

} // namespace

TextLayout::TextLayout(std::string_view text, bool richText) {
    const std::vector<StyledCharacter> characters = RichText::Parse(text, richText);
    std::vector<char32_t> codes;
    for (const StyledCharacter& character : characters)
        codes.push_back(character.code);
    const std::vector<bool> lineStarts = LineBreaks::LineStarts(codes, TextRules::LineBreakRule());
    for (const Run& run : SplitIntoRuns(characters)) {
        for (const ShapedGlyph& glyph : run.font->Shape(run.codes)) {
            const std::size_t index = run.first + glyph.cluster;
            const StyledCharacter& character = characters.at(index);
            if (_glyphs.empty() || _glyphs.back().character != static_cast<int>(index)) {
                _clusters.push_back(
                    {.firstGlyph = _glyphs.size(), .code = character.code, .canStartLine = lineStarts[index]});
            }
            Cluster& cluster = _clusters.back();
            // Glyphs past the limit are dropped together with their advance.
            if (cluster.glyphCount == kMostGlyphsInCluster)
                continue;
            // Relative to the start of the cluster; AddLine adds the place in the line.
            const Vec2 position = glyph.offset + Vec2(cluster.advance, 0);
            _glyphs.push_back({run.font, glyph.id, position, static_cast<int>(index), character.color});
            ++cluster.glyphCount;
            cluster.advance += glyph.advance;
        }
    }
    // With no limit only line breaks in the text divide it, so Lines and Size can be used at once.
    Wrap(kUnlimited);
}

// Walks the clusters, remembering the last one that may start a line, and goes back to it on
// overflow. With clusters 1 wide and a limit of 3, "a bcd" overflows at "c", returns to "b" and
// gives "a" and "bcd". Since `index > start` is required, a line takes at least one cluster, and
// the loop advances even at a width of 0.
bool TextLayout::Wrap(float maxWidth) {
    _lines.clear();
    bool wordsWhole = true;
    std::size_t start = 0;
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t index = 0; index < _clusters.size();) {
        const Cluster& cluster = _clusters[index];
        if (cluster.canStartLine)
            lastBreak = index;
        width += cluster.advance;
        if (cluster.code == '\n') {
            // The line break itself belongs to neither line.
            AddLine(start, index++);
        } else if (width > maxWidth && index > start && !LineBreaks::IsBlank(cluster.code)) {
            if (lastBreak > start)
                index = lastBreak;
            else
                wordsWhole = false;
            std::size_t end = index;
            // Blanks may overhang the limit without causing a break, so they are cut here before
            // the width is summed.
            while (end > start && LineBreaks::IsBlank(_clusters[end - 1].code))
                --end;
            AddLine(start, end);
        } else {
            ++index;
            continue;
        }
        start = index;
        width = 0;
    }
    // Runs for an empty rest too: an empty text has one empty line, and a final line break opens
    // another.
    AddLine(start, _clusters.size());
    return wordsWhole;
}

void TextLayout::Truncate(int maxLines, float maxWidth) {
    const bool linesDropped = std::ssize(_lines) > maxLines;
    if (linesDropped)
        _lines.resize(static_cast<std::size_t>(maxLines));
    const ShapedGlyph ellipsis = Font::Main().Shape(std::span(&kEllipsis, 1)).at(0);
    for (TextLine& line : _lines) {
        // When lines were dropped, the last one kept gets the mark even if it fits.
        if (line.width <= maxWidth && !(linesDropped && &line == &_lines.back()))
            continue;
        // Removes whole characters, never a letter's mark alone, until the ellipsis fits. With
        // glyphs 1 wide and a limit of 3, "abcd" loses "d" and "c". If nothing is left, the
        // ellipsis is placed all the same.
        while (!line.glyphs.empty() && line.width + ellipsis.advance > maxWidth) {
            const int character = line.glyphs.back().character;
            for (; !line.glyphs.empty() && line.glyphs.back().character == character; line.glyphs.pop_back())
                line.width = line.glyphs.back().position.x;
        }
        const PlacedGlyph last = line.glyphs.empty() ? PlacedGlyph{} : line.glyphs.back();
        line.glyphs.push_back({&Font::Main(), ellipsis.id, {line.width, 0}, last.character, last.color});
        line.width += ellipsis.advance;
    }
}

Vec2 TextLayout::Size() const {
    float width = 0;
    for (const TextLine& line : _lines)
        width = std::max(width, line.width);
    return {width, static_cast<float>(_lines.size()) * kLineHeight};
}

// Takes the clusters from `from` up to but not including `to`. The glyphs are copied, so the
// originals stay relative to their clusters for the next Wrap.
void TextLayout::AddLine(std::size_t from, std::size_t to) {
    TextLine& line = _lines.emplace_back();
    for (const Cluster& cluster : std::span(_clusters).subspan(from, to - from)) {
        for (PlacedGlyph glyph : std::span(_glyphs).subspan(cluster.firstGlyph, cluster.glyphCount)) {
            glyph.position.x += line.width;
            line.glyphs.push_back(glyph);
        }
        line.width += cluster.advance;
    }
}

} // namespace fh
