#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace fh {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
constexpr std::string_view EnumNames(TextAlign) {
    return "TopLeft Top TopRight Left Center Right BottomLeft Bottom BottomRight";
}

/// Shows a text, which shrinks and, if allowed, wraps to fit its rectangle. Setting the text is cheap: it is laid out
/// only when drawn or measured. The pointer passes through a label unless it is made a raycast target.
class Label : public Graphic {
public:
    static constexpr int kAllCharacters = -1;

    Label();
    ~Label() override;

    static void Describe(Type<Label>& type);

    const std::string& GetText() const;
    /// Also stops following the translation key.
    void SetText(std::string text);
    /// The text as it reads, without markup.
    std::string GetPlainText() const;
    const std::string& GetKey() const { return _key; }
    /// Shows the key's translation, in whichever language is current.
    void SetKey(std::string key);
    /// Switch it off for what other people wrote: tags then show as they stand.
    void SetRichText(bool rich);

    float GetFontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAlign GetAlignment() const { return _align; }
    void SetAlignment(TextAlign align) { _align = align; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    void SetOutline(float width, Color color);

    /// Markup aside.
    int GetCharacterCount() const;
    int GetMaxVisibleCharacters() const { return _maxVisibleCharacters; }
    /// Hides the later characters without moving the earlier ones.
    void SetMaxVisibleCharacters(int count) { _maxVisibleCharacters = count; }

    /// The room the text takes at its full font size: unwrapped, and wrapped to `width` if it wraps. Both are cached.
    float GetPreferredWidth() const;
    float GetPreferredHeight(float width) const;
    /// The font size it is shown at in its present rectangle.
    float GetFittedFontSize() const;
    /// Where the fitted text stands, in the same space as its rectangle: as wide as its longest line.
    Rect GetTextRect() const;
    /// Whether its rectangle shows less than the whole text: characters cut off, a word broken across lines, or, with
    /// `overflow`, a text that runs out.
    bool IsCut() const;
    /// The end of the last line's baseline in the label's own space, where a caret stands.
    Vec2 GetEndOfText() const;

    void Paint(Painter& painter) const override;
    void Validate(ContentCheck& check) const override;

private:
    struct Cache;

    Cache& Shaped() const;
    Cache& Fitted() const;
    Vec2 AlignmentShare() const;

    /// With a key, this is its translation into `_translatedTo`.
    mutable std::string _text;
    mutable std::string _translatedTo;
    std::string _key;
    float _fontSize = 36;
    /// How far the text may shrink to fit; what still does not fit ends in an ellipsis.
    float _minFontSize = 20;
    /// Lets the text run out of its rectangle at full size instead.
    bool _overflow = false;
    bool _wrap = false;
    bool _richText = true;
    TextAlign _align = TextAlign::Center;
    float _outline = 0;
    Color _outlineColor{0, 0, 0, 1};
    int _maxVisibleCharacters = kAllCharacters;

    mutable std::unique_ptr<Cache> _cache;
};

} // namespace fh
