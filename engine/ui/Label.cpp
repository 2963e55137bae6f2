/*
 * Lays out a text on demand and caches the result. Shaped keeps the unwrapped layout in ems,
 * independent of the font size; Fitted derives from it the version for the present rectangle,
 * which drawing and the caret position use. New text, markup mode or language drops the cache,
 * while a new rectangle, font size or wrap setting is noticed by comparison with the values last
 * used.
 */
#include "engine/ui/Label.h"

#include "engine/assets/ContentCheck.h"
#include "engine/assets/Localization.h"
#include "engine/ui/Painter.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextLayout.h"

namespace fh {

namespace {

const RegisterType<Label, Graphic> kLabel("Label");

/// Shrinking goes in steps, so that few sizes of each glyph are needed.
constexpr float kShrinkStep = 2;
/// Keeps a text that was given exactly its preferred size from shrinking over a rounding error. In units.
constexpr float kSlack = 0.5f;
/// The empty part of a line above and below its letters, in ems, which may stick out of the rectangle.
constexpr float kLeading = 0.25f;

} // namespace

struct Label::Cache {
    /// All that a fit depends on, besides the text.
    struct Conditions {
        Vec2 room{-1};
        float fontSize = 0;
        bool wrap = false;

        bool operator==(const Conditions&) const = default;
    };

    TextLayout unwrapped;
    TextLayout fitted;
    float fittedSize = 0;
    /// Whether the fitted text lost characters, broke a word or runs out of the rectangle.
    bool cut = false;
    Conditions fittedFor;
    float heightInEms = 0;
    float heightForWidth = -1;
};

Label::Label() : Graphic(false) {}

// Defined here because the unique_ptr can delete only a complete Cache.
Label::~Label() = default;

void Label::Describe(Type<Label>& type) {
    type.Field("text", &Label::_text);
    type.Field("key", &Label::_key);
    type.Field("fontSize", &Label::_fontSize);
    type.Field("minFontSize", &Label::_minFontSize);
    type.Field("overflow", &Label::_overflow);
    type.Field("wrap", &Label::_wrap);
    type.Field("richText", &Label::_richText);
    type.Field("align", &Label::_align);
    type.Field("outline", &Label::_outline);
    type.Field("outlineColor", &Label::_outlineColor);
}

const std::string& Label::GetText() const {
    // Only the language is compared, not the key, which is why SetKey clears _translatedTo.
    if (!_key.empty() && _translatedTo != Localization::Language().Value()) {
        _translatedTo = Localization::Language().Value();
        _text = Localization::Translate(_key);
        _cache.reset();
    }
    return _text;
}

void Label::SetText(std::string text) {
    // Comes before the comparison, so that setting the very text a key translates to still lets go
    // of the key.
    _key.clear();
    if (text == _text)
        return;
    _text = std::move(text);
    _cache.reset();
}

std::string Label::GetPlainText() const {
    return RichText::ToUtf8(RichText::Parse(GetText(), _richText));
}

void Label::SetKey(std::string key) {
    _key = std::move(key);
    _translatedTo.clear();
}

void Label::SetRichText(bool rich) {
    if (std::exchange(_richText, rich) != rich)
        _cache.reset();
}

void Label::SetOutline(float width, Color color) {
    _outline = width;
    _outlineColor = color;
}

int Label::GetCharacterCount() const {
    return static_cast<int>(RichText::Parse(GetText(), _richText).size());
}

float Label::GetPreferredWidth() const {
    return Shaped().unwrapped.Size().x * _fontSize;
}

float Label::GetPreferredHeight(float width) const {
    Cache& cache = Shaped();
    if (!_wrap)
        return cache.unwrapped.Size().y * _fontSize;
    const float widthInEms = (width + kSlack) / _fontSize;
    // Keyed by the width in ems, so a new font size also counts as a change. Only the last width
    // is remembered. Wrapping works on a copy, since Fitted starts from the unwrapped layout.
    if (std::exchange(cache.heightForWidth, widthInEms) != widthInEms) {
        TextLayout wrapped = cache.unwrapped;
        wrapped.Wrap(widthInEms);
        cache.heightInEms = wrapped.Size().y;
    }
    return cache.heightInEms * _fontSize;
}

float Label::GetFittedFontSize() const {
    return Fitted().fittedSize;
}

Rect Label::GetTextRect() const {
    const Cache& cache = Fitted();
    const Rect rect = GetRectTransform().GetRect();
    const Vec2 share = AlignmentShare();
    const Vec2 size = cache.fitted.Size() * cache.fittedSize;
    const Vec2 min = rect.min + rect.Size() * share - size * share;
    // Lines are taller than their letters.
    const float leading = (TextLayout::kLineHeight - 1) * 0.5f * cache.fittedSize;
    return {min + Vec2(0, leading), min + size - Vec2(0, leading)};
}

bool Label::IsCut() const {
    return !GetText().empty() && Fitted().cut;
}

Vec2 Label::GetEndOfText() const {
    const Cache& cache = Fitted();
    const Rect rect = GetRectTransform().GetRect();
    const Vec2 share = AlignmentShare();
    // The last line reaches right of the aligned point by its whole width when left-aligned, by
    // half when centred and not at all when right-aligned. Its baseline is measured up from the
    // bottom of the text block.
    const Vec2 inEms(cache.fitted.Lines().back().width * (1 - share.x),
                     TextLayout::kLineHeight - TextLayout::kBaseline - cache.fitted.Size().y * share.y);
    return rect.min + rect.Size() * share + inEms * cache.fittedSize;
}

void Label::Paint(Painter& painter) const {
    if (GetText().empty())
        return;
    const Cache& cache = Fitted();
    const Rect rect = GetRectTransform().GetRect();
    // The outline shrinks with the text: 3 units at font size 36 become 2 once it is fitted at 24.
    painter.DrawText(rect.min + rect.Size() * AlignmentShare(), cache.fitted,
                     {.fontSize = cache.fittedSize,
                      .color = GetColor(),
                      .outline = _outline * cache.fittedSize / _fontSize,
                      .outlineColor = _outlineColor,
                      .pivot = AlignmentShare(),
                      .visibleCharacters = _maxVisibleCharacters});
}

void Label::Validate(ContentCheck& check) const {
    // Both sizes can serve as divisors in Fitted, and Paint divides the outline by _fontSize.
    check.Require(_fontSize > 0 && _minFontSize > 0, "a label's font sizes must be above 0");
    if (!_key.empty())
        check.RequireTranslation(_key);
}

Label::Cache& Label::Shaped() const {
    // Read before the cache is tested, because GetText may reset it. A Cache reference obtained
    // before such a reset is then dangling.
    const std::string& text = GetText();
    if (!_cache)
        _cache = std::make_unique<Cache>(Cache{TextLayout(text, _richText)});
    return *_cache;
}

Label::Cache& Label::Fitted() const {
    Cache& cache = Shaped();
    const Cache::Conditions conditions{GetRectTransform().GetSize() + kSlack, _fontSize, _wrap};
    // Stores the new conditions while comparing the old ones. Alignment is not among them, since
    // it only moves the finished layout.
    if (std::exchange(cache.fittedFor, conditions) == conditions)
        return cache;

    cache.fitted = cache.unwrapped;
    // With sizes 36 and 20 the tries run 36, 34 and so on down to 20; a font size of 16 under that
    // minimum is tried alone.
    const float smallest = std::min(_fontSize, _minFontSize);
    for (float size = _fontSize;; size = std::max(smallest, size - kShrinkStep)) {
        cache.fittedSize = size;
        const Vec2 room = conditions.room / size + Vec2(0, kLeading);
        const bool wordsWhole = !_wrap || cache.fitted.Wrap(room.x);
        const Vec2 taken = cache.fitted.Size();
        const bool fits = taken.x <= room.x && taken.y <= room.y;
        // Noted before any truncation, so it stays true for a text that fits only by losing
        // characters.
        cache.cut = !wordsWhole || !fits;
        if (_overflow || (wordsWhole && fits))
            return cache;
        // At the smallest size, a text that fits with a broken word is kept as it is; one that
        // does not fit is truncated, to one line at the least.
        if (size <= smallest) {
            if (!fits)
                cache.fitted.Truncate(std::max(1, Saturate(room.y / TextLayout::kLineHeight)), room.x);
            return cache;
        }
    }
}

Vec2 Label::AlignmentShare() const {
    constexpr int kColumns = 3;
    // Relies on the enum running row by row from the top left: Right is 5, so column 2 and row 1,
    // which gives (1, 0.5).
    const int index = static_cast<int>(_align);
    return Vec2(index % kColumns, 2 - index / kColumns) / 2.0f;
}

} // namespace fh
