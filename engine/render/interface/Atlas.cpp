/*
 * Draws pictures in memory and packs them into shelves of one texture. Each public lookup builds a
 * key for `Find`, which on the first request runs the drawing code; `Add` then frames the bitmap,
 * reserves a place and uploads it. Entries, shelves and the full flag depend on each other, so
 * `Renew` resets them together, which also ends the life of the entry references handed out
 * before. `BeginFrame` moves on the frame number, by which `Find` counts an entry's area once a
 * frame.
 */
#include "engine/render/interface/Atlas.h"

#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/Font.h"

#include <bit>

namespace fh {

namespace {

constexpr int kFirstSide = 1024;
/// Shelves come in multiples of this height.
constexpr int kShelfStep = 8;
// A power of two, so that the rounding up in `ChooseSide` cannot go beyond it.
constexpr int kLargestSprite = 512;
/// A sprite shown at more sizes than this is being animated, and goes by powers of two.
constexpr std::size_t kExactSizesPerSprite = 6;
constexpr float kLargestGlyph = 256;
/// Glyph sizes and outlines are told apart to a quarter of a pixel.
constexpr float kGlyphSteps = 4;

Bitmap WithMargin(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(bitmap.At(0, y), bitmap.width * Bitmap::kChannels, padded.At(1, y + 1));
    return padded;
}

void Desaturate(Bitmap& bitmap) {
    for (std::size_t index = 0; index < bitmap.pixels.size(); index += Bitmap::kChannels) {
        std::uint8_t* pixel = &bitmap.pixels[index];
        std::fill_n(pixel, 3, static_cast<std::uint8_t>(Luminance(Vec3(pixel[0], pixel[1], pixel[2]))));
    }
}

/// How much of the pixel at `point` lies inside a corner whose edges are the axes.
float CornerCoverage(Vec2 point, float radius) {
    const Vec2 beyond = Vec2(radius) - point;
    // Distance to the outline, negative inside. The last term before the radius counts only for
    // points deeper than the radius from both edges. At radius 8, (0.5, 20) gives 7.5 + 0 - 8 =
    // -0.5 and full coverage, and (0, 20) gives half.
    const float distance = glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    return Clamp01(0.5f - distance);
}

Bitmap DrawCorner(int extent, float radius, float border) {
    Bitmap bitmap(extent + 2, extent + 2);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Pixel 1 is the first inside the box: its centre lies at 0.5, and that of pixel 0 at
            // -0.5, where nothing is covered.
            const Vec2 point = Vec2(x, y) - 0.5f;
            float coverage = CornerCoverage(point, radius);
            if (border > 0)
                coverage -= CornerCoverage(point - border, std::max(radius - border, 0.0f));
            std::fill_n(bitmap.At(x, y), Bitmap::kChannels, static_cast<std::uint8_t>(std::lround(coverage * 255)));
        }
    }
    return bitmap;
}

} // namespace

Atlas::Atlas() {
    Renew(kFirstSide);
}

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    constexpr std::size_t kPrime = 1000003;
    std::size_t hash = key.source;
    for (const int detail : key.details)
        hash = hash * kPrime + static_cast<std::size_t>(detail);
    return hash;
}

template <class Make>
const AtlasEntry& Atlas::Find(const Key& key, Make make) {
    // References into an unordered_map outlive later insertions, so an entry stays usable while
    // others are added. A new key met while the atlas is full gets an empty entry and keeps it
    // until `Renew`.
    const auto [place, isNew] = _entries.try_emplace(key);
    Stored& stored = place->second;
    // A picture that fails stays empty, so it is reported once.
    if (isNew && !_full)
        Guarded([&] { stored.entry = make(stored.area); });
    if (std::exchange(stored.frame, _frame) != _frame)
        _frameArea += stored.area;
    return stored.entry;
}

const AtlasEntry& Atlas::GlyphEntry(Font& font, unsigned glyph, float pixelsPerEm, float outline) {
    const Key key{reinterpret_cast<std::uintptr_t>(&font),
                  {static_cast<int>(glyph), Saturate(pixelsPerEm * kGlyphSteps), Saturate(outline * kGlyphSteps)}};
    return Find(key, [&](std::int64_t& area) {
        const float shrink = std::min(1.0f, kLargestGlyph / pixelsPerEm);
        const GlyphBitmap drawn = font.Rasterize(glyph, pixelsPerEm * shrink, outline * shrink);
        // Has to come before `WithMargin`, which would make a picture even of an empty bitmap.
        if (drawn.bitmap.pixels.empty())
            return AtlasEntry{};
        // The margin is drawn too, so that the edges of a glyph between two pixels are not cut.
        AtlasEntry entry = Add(WithMargin(drawn.bitmap), area, drawn.corner + Vec2(-1, 1));
        // Above 256 pixels per em the glyph was drawn smaller: at 512 `shrink` is 0.5, and
        // dividing by it doubles the size again. The texture coordinates still span the texels as
        // drawn.
        const Vec2 toShown = Vec2(1.0f / Font::kOversampling, 1) / shrink;
        entry.size *= toShown;
        entry.corner *= toShown;
        return entry;
    });
}

const AtlasEntry& Atlas::SpriteEntry(const Sprite& sprite, float pixelsPerUnit, bool greyscale) {
    const Vec2 natural = sprite.GetSize();
    const float longer = std::max(natural.x, natural.y);
    const int side = ChooseSide(sprite, longer * pixelsPerUnit);
    return Find({static_cast<std::uintptr_t>(sprite.GetInstanceId()), {side, greyscale}}, [&](std::int64_t& area) {
        // Keeps the proportions: 200 by 50 units with a `side` of 100 become 100 by 25 pixels.
        const glm::ivec2 size = glm::max(glm::round(natural * static_cast<float>(side) / longer), 1.0f);
        Bitmap bitmap = sprite.Rasterize(size.x, size.y);
        if (greyscale)
            Desaturate(bitmap);
        return Add(bitmap, area);
    });
}

const AtlasEntry& Atlas::CornerEntry(int extent, int radius, int border) {
    return Find({0, {extent, radius, border}}, [&](std::int64_t& area) {
        return Add(DrawCorner(extent, static_cast<float>(radius), static_cast<float>(border)), area);
    });
}

void Atlas::Renew(int side) {
    if (_side != side) {
        // The old texture goes first, so that the two are never held at once.
        _texture.reset();
        _side = side;
        _texture = std::make_unique<gl::Texture>(_side, _side);
    }
    _shelves.clear();
    _entries.clear();
    _spriteSides.clear();
    _full = false;
    _frameArea = 0;

    Bitmap white(4, 4);
    std::ranges::fill(white.pixels, 255);
    std::int64_t area = 0;
    // Needs the cleared shelves to get its place. The centre has white texels all round it, so
    // filtering reads nothing else.
    const AtlasEntry entry = Add(white, area);
    _white = (entry.uvTopLeft + entry.uvBottomRight) / 2.0f;
}

void Atlas::BeginFrame() {
    // The first frame is 1, as a new entry's 0 stands for not yet asked for.
    ++_frame;
    _frameArea = 0;
}

AtlasEntry Atlas::Add(const Bitmap& bitmap, std::int64_t& area, Vec2 corner) {
    if (bitmap.pixels.empty())
        return {};
    const Bitmap padded = WithMargin(bitmap);
    // A 30 by 20 bitmap takes 32 by 22 pixels. Placed at (0, 8) it spans (1, 9) to (31, 29), so
    // filtering at its edge meets the margin and not a neighbour.
    const std::optional<glm::ivec2> place = Reserve(padded.width, padded.height);
    if (!place) {
        _full = true;
        return {};
    }
    _texture->Upload(place->x, place->y, padded);
    area = std::int64_t{padded.width} * padded.height;
    const Vec2 size(bitmap.width, bitmap.height);
    const Vec2 topLeft = Vec2(*place) + 1.0f;
    return {topLeft / static_cast<float>(_side), (topLeft + size) / static_cast<float>(_side), size, corner};
}

std::optional<glm::ivec2> Atlas::Reserve(int width, int height) {
    // A height of 22 needs a shelf of 24. Shelves up to a quarter higher are accepted too, so 64
    // may go on one of 80, but low pictures do not use up high shelves.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& each) {
        return each.height >= shelfHeight && each.height <= shelfHeight * 5 / 4 && each.used + width <= _side;
    });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
        if (top + shelfHeight > _side || width > _side)
            return std::nullopt;
        // `shelf` is the end here, so the shelves stay sorted and `back()` is the lowest.
        shelf = _shelves.insert(shelf, {top, shelfHeight});
    }
    return glm::ivec2(std::exchange(shelf->used, shelf->used + width), shelf->top);
}

int Atlas::ChooseSide(const Sprite& sprite, float wanted) {
    const int side = std::clamp(Saturate(std::round(wanted)), 1, kLargestSprite);
    std::vector<int>& sides = _spriteSides[sprite.GetInstanceId()];
    if (std::ranges::find(sides, side) != sides.end())
        return side;
    // Powers of two are not recorded, so the list stays at six: 100 then gives 128, and 300 gives
    // 512.
    if (sides.size() == kExactSizesPerSprite)
        return static_cast<int>(std::bit_ceil(static_cast<unsigned>(side)));
    return sides.emplace_back(side);
}

} // namespace fh
