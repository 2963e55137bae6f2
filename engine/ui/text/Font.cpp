/*
 * Finds system typefaces, shapes text into positioned glyphs and draws single glyphs as bitmaps. A
 * shared library walks the language's list of patterns, has fontconfig match each to a file, and
 * keeps the opened font under its pattern. Each font opens its file twice: FreeType reads the
 * outlines and HarfBuzz does the shaping. Glyph ids from Shape are what Rasterize takes, and both
 * must come from the same font. Shaping is in ems, so it holds for any size, while bitmaps are
 * made for one size in pixels.
 */
#include "engine/ui/text/Font.h"

#include "engine/ui/text/TextRules.h"

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace fh {

namespace {

/// FreeType counts in 64ths of a pixel, and scales in 65536ths.
constexpr float kSubpixels = 64;
constexpr FT_Fixed kUnitScale = 0x10000;

// Ties a C library's pointer to its release function, so that it is freed on a throw too. A null
// pointer is never passed to that function.
template <auto Destroy, class T>
auto Owned(T* pointer) {
    return std::unique_ptr<T, decltype(Destroy)>(pointer, Destroy);
}

/// The typefaces of the current language in the order they are tried, each opened at its first use.
class FontLibrary {
public:
    static FontLibrary& Shared() {
        static FontLibrary library;
        return library;
    }

    FT_Library FreeType() const { return _freeType.get(); }
    Font& Main() { return Open(Chain().front()); }

    // Opens typefaces in order only until one has the character, so later ones may stay unopened.
    Font* For(char32_t code) {
        for (const std::string& pattern : Chain()) {
            if (Font& font = Open(pattern); font.Has(code))
                return &font;
        }
        return nullptr;
    }

private:
    static FT_Library StartFreeType() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library))
            throw std::runtime_error("cannot start the font engine");
        return library;
    }

    static const std::vector<std::string>& Chain() { return TextRules::Fonts(); }

    Font& Open(const std::string& pattern) {
        // Makes an empty entry if there is none. If opening throws, the entry stays empty and the
        // next call tries again.
        std::unique_ptr<Font>& font = _fonts[pattern];
        if (font)
            return *font;
        const auto config = Owned<FcConfigDestroy>(FcInitLoadConfigAndFonts());
        const auto wanted = Owned<FcPatternDestroy>(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
        // Both substitutions have to precede the match: they apply the configured aliases and fill
        // in what the pattern leaves out.
        FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result = FcResultNoMatch;
        const auto match = Owned<FcPatternDestroy>(FcFontMatch(config.get(), wanted.get(), &result));
        FcChar8* file = nullptr;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
            throw std::runtime_error(fmt::format("no font is installed for {}", pattern));
        // One file can hold several faces; the index stays 0 if the match names none.
        int faceIndex = 0;
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &faceIndex);
        // The file name belongs to the match, so the font is built while the match is still held.
        font = std::make_unique<Font>(reinterpret_cast<const char*>(file), faceIndex);
        return *font;
    }

    // Declared before the fonts and so destroyed after them: each must release its face while
    // FreeType is still running.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _freeType{StartFreeType(), FT_Done_FreeType};
    /// By pattern. Fonts outlive a change of language, since laid-out texts point at them.
    std::map<std::string, std::unique_ptr<Font>, std::less<>> _fonts;
};

// Replaces the glyph with its outer border, which is the shape thickened all round. If no stroker
// can be made, the glyph stays as it was.
void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(FontLibrary::Shared().FreeType(), &stroker))
        return;
    // The radius is in 64ths, so 1.5 pixels becomes 96.
    FT_Stroker_Set(stroker, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& coverage = glyph.bitmap;
    Bitmap bitmap(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
    for (int y = 0; y < bitmap.height; ++y) {
        // The same coverage goes into all channels, which is white multiplied by its opacity: 128
        // gives 128 four times.
        for (int x = 0; x < bitmap.width; ++x)
            std::fill_n(bitmap.At(x, y), Bitmap::kChannels, coverage.buffer[y * coverage.pitch + x]);
    }
    return {std::move(bitmap), Vec2(glyph.left, glyph.top)};
}

} // namespace

Font::Font(const std::string& file, int faceIndex) {
    if (FT_New_Face(FontLibrary::Shared().FreeType(), file.c_str(), faceIndex, &_face))
        throw std::runtime_error(fmt::format("cannot open the font {}", file));
    const auto blob = Owned<hb_blob_destroy>(hb_blob_create_from_file(file.c_str()));
    const auto face = Owned<hb_face_destroy>(hb_face_create(blob.get(), static_cast<unsigned>(faceIndex)));
    // The shaper keeps its own references to the face and, through it, to the file's data, so the
    // local owners may let go.
    _shaper = hb_font_create(face.get());
}

Font::~Font() {
    hb_font_destroy(_shaper);
    FT_Done_Face(_face);
}

Font& Font::Main() {
    return FontLibrary::Shared().Main();
}

Font* Font::For(char32_t code) {
    return FontLibrary::Shared().For(code);
}

bool Font::Has(char32_t code) const {
    return FT_Get_Char_Index(_face, code) != 0;
}

std::vector<ShapedGlyph> Font::Shape(std::span<const char32_t> text) const {
    const auto buffer = Owned<hb_buffer_destroy>(hb_buffer_create());
    // Adding characters one at a time does not mark the buffer as text, which the guess below
    // requires.
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // Each character's index is its cluster, which is how a glyph is traced back to the text.
    for (unsigned index = 0; index < text.size(); ++index)
        hb_buffer_add(buffer.get(), text[index], index);
    // Set before the guess, which fills in only what is unset: script and language are guessed,
    // but the run stays left to right.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    // Ligatures would join letters that are coloured or revealed one by one.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_shaper, buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // The shaper's scale was left at its default, font units, so dividing by the em gives ems: an
    // advance of 1024 in an em of 2048 is 0.5.
    const float em = _face->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& place = places[index];
        glyphs.push_back({infos[index].codepoint, infos[index].cluster, Vec2(place.x_offset, place.y_offset) / em,
                          static_cast<float>(place.x_advance) / em});
    }
    return glyphs;
}

GlyphBitmap Font::Rasterize(unsigned glyph, float pixelsPerEm, float outline) {
    FT_Glyph shape = nullptr;
    // With zero resolution a point is a pixel, so 20 pixels is passed as 1280. Bitmaps embedded in
    // the font are refused because growing and widening need an outline. The size is set at each
    // call, as the face is shared by all sizes.
    if (FT_Set_Char_Size(_face, 0, std::lround(pixelsPerEm * kSubpixels), 0, 0) ||
        FT_Load_Glyph(_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(_face->glyph, &shape))
        return {};
    if (outline > 0)
        Grow(shape, outline);
    // Widened after growing, so the border widens with the letter: 2 pixels of outline take 4
    // bitmap columns but 2 rows, and look even once shown at half width.
    FT_Matrix widen{kOversampling * kUnitScale, 0, 0, kUnitScale};
    FT_Glyph_Transform(shape, &widen, nullptr);
    const bool failed = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) != 0;
    // Owned only now because a successful conversion frees the outline and puts a new glyph in its
    // place. After a failure the pointer still holds the outline, which is released the same way.
    const auto owned = Owned<FT_Done_Glyph>(shape);
    return failed ? GlyphBitmap{} : Copy(*reinterpret_cast<FT_BitmapGlyph>(shape));
}

} // namespace fh
