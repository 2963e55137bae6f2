#pragma once

#include "engine/core/Math.h"
#include "engine/render/Gl.h"

#include <memory>
#include <unordered_map>

namespace fh {

class Font;
class Sprite;

/// How bright a colour looks.
inline float Luminance(Vec3 rgb) {
    return glm::dot(rgb, Vec3(0.3f, 0.59f, 0.11f));
}

/// Where a picture lies in the atlas.
struct AtlasEntry {
    /// Texture coordinates of its upper-left and lower-right corners.
    Vec2 uvTopLeft{0};
    Vec2 uvBottomRight{0};
    /// In pixels; zero when there is nothing to draw.
    Vec2 size{0};
    /// Of a glyph: from the pen to its upper-left corner.
    Vec2 corner{0};
};

/// The one texture that holds every glyph, icon and rounded corner, each drawn on first use at the size it is shown.
/// Once it is full it hands out empty entries, until `Renew` starts it afresh.
class Atlas {
public:
    Atlas();

    const gl::Texture& GetTexture() const { return *_texture; }
    /// Texture coordinates that read plain white.
    Vec2 White() const { return _white; }

    const AtlasEntry& GlyphEntry(Font& font, unsigned glyph, float pixelsPerEm, float outline);
    const AtlasEntry& SpriteEntry(const Sprite& sprite, float pixelsPerUnit, bool greyscale);
    /// The upper-left corner of a box, `extent` pixels square, with one pixel more all round it. With a `border` above
    /// 0 only that line is filled.
    const AtlasEntry& CornerEntry(int extent, int radius, int border);

    bool IsFull() const { return _full; }
    /// Forgets everything, and starts again with a texture `side` pixels square.
    void Renew(int side);
    int Side() const { return _side; }

    /// Starts counting what the next frame takes.
    void BeginFrame();
    /// The pixels, margins included, of the entries that the frame has asked for since `BeginFrame` or `Renew`.
    std::int64_t FrameArea() const { return _frameArea; }

private:
    struct Key {
        /// A font's address or a sprite's id; 0 for a corner.
        std::uintptr_t source = 0;
        std::array<int, 3> details{};

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Stored {
        AtlasEntry entry;
        std::int64_t area = 0;
        std::uint64_t frame = 0;
    };
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    template <class Make>
    const AtlasEntry& Find(const Key& key, Make make);
    /// Sets `area` to what it took.
    AtlasEntry Add(const Bitmap& bitmap, std::int64_t& area, Vec2 corner = Vec2(0));
    std::optional<glm::ivec2> Reserve(int width, int height);
    int ChooseSide(const Sprite& sprite, float wanted);

    int _side = 0;
    std::unique_ptr<gl::Texture> _texture;
    std::vector<Shelf> _shelves;
    std::unordered_map<Key, Stored, KeyHash> _entries;
    /// By sprite id, the longer sides it was drawn with.
    std::unordered_map<int, std::vector<int>> _spriteSides;
    Vec2 _white{0};
    bool _full = false;
    std::uint64_t _frame = 0;
    std::int64_t _frameArea = 0;
};

} // namespace fh
