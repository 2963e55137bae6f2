#pragma once

#include "engine/render/Gl.h"
#include "engine/ui/Painter.h"

#include <array>
#include <vector>

namespace fh {

/// The triangles of the whole interface for one frame, in screen pixels, and the few draw calls that show them.
/// Masks are applied by cutting the triangles, so they never break a batch.
class DrawList {
public:
    struct Corner {
        Vec2 position{0};
        Vec2 uv{0};
        /// Premultiplied.
        Vec4 color{1};
    };
    /// Anticlockwise from the lower left.
    using Quad = std::array<Corner, 4>;

    DrawList();

    void Begin(const Rect& viewport);
    void SetClip(const Rect& clip);
    /// Adds to the clip rectangle, until the next `SetClip`.
    void SetCuts(std::span<const HalfPlane> cuts) { _cuts.assign(cuts.begin(), cuts.end()); }
    const Rect& GetClip() const { return _clip; }

    void Add(const Quad& quad, const gl::Texture& texture);
    /// For an upright rectangle whose texture coordinates read plain white. A large one gets a cheaper shader.
    void AddPlain(const Quad& quad, const gl::Texture& texture);

    /// The rows of the viewport that opaque bands along its top and bottom leave open.
    Rect Uncovered() const;
    /// Draws into the bound framebuffer.
    void Submit(Vec2 screenSize);

private:
    enum class Mode { Textured, Plain, PlainOpaque };

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
    };
    struct Batch {
        Mode mode = Mode::Textured;
        const gl::Texture* texture = nullptr;
        std::size_t first = 0;
        std::size_t count = 0;
    };

    void AddClipped(const Quad& quad, Mode mode, const gl::Texture* texture);
    void AddPolygon(std::span<const Corner> corners, Mode mode, const gl::Texture* texture);
    void NoteOpaque(const Rect& area);

    gl::Shader _textured;
    gl::Shader _plain;
    gl::Buffer _buffer;

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    /// Opaque areas as wide as the viewport.
    std::vector<Rect> _bands;
    Rect _viewport;
    Rect _clip;
    std::vector<HalfPlane> _cuts;
    /// The polygon being clipped, and room for the next cut of it.
    std::vector<Corner> _polygon;
    std::vector<Corner> _spare;
};

} // namespace fh
