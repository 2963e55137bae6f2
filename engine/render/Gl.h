#pragma once

#include "engine/ui/Bitmap.h"

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

/// Owners of GL objects. They need a current context from their creation to their destruction.
namespace fh::gl {

struct NonCopyable {
    NonCopyable() = default;
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;
};

class Shader : NonCopyable {
public:
    /// The sources are GLSL ES 3.00 without the version and precision lines. Throws with the compiler's message.
    Shader(std::string_view vertex, std::string_view fragment);
    ~Shader();

    void Use() const;
    int Uniform(const char* name) const;

private:
    unsigned _program = 0;
};

/// One input of a vertex shader; its location is its place in the list.
struct Attribute {
    enum Kind { Floats, UnitBytes };

    int count = 0;
    Kind kind = Floats;
    std::size_t offset = 0;
};

/// Triangles on the GPU, with or without indices. Its storage is kept from one filling to the next, so a buffer that is
/// filled several times a frame makes the driver wait for the draws that read it: give each its own.
class Buffer : NonCopyable {
public:
    Buffer(std::size_t vertexSize, std::initializer_list<Attribute> attributes);
    ~Buffer();

    template <class Vertex>
    void SetVertices(const std::vector<Vertex>& vertices) {
        SetVertexBytes(std::as_bytes(std::span(vertices)));
    }
    /// The second list follows the first, to be drawn with it.
    template <class Vertex>
    void SetVertices(const std::vector<Vertex>& first, const std::vector<Vertex>& second) {
        SetVertexBytes(std::as_bytes(std::span(first)), std::as_bytes(std::span(second)));
    }
    void SetIndices(std::span<const std::uint32_t> indices);

    /// `first` and `count` are of indices once there are any, and of vertices otherwise.
    void Draw(std::size_t first, std::size_t count) const;

private:
    void SetVertexBytes(std::span<const std::byte> bytes, std::span<const std::byte> more = {});
    /// Makes the bound buffer's storage fit `bytes`, keeping it while it does.
    static void Reserve(unsigned target, std::size_t& capacity, std::size_t bytes);

    unsigned _array = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
    std::size_t _vertexCapacity = 0;
    std::size_t _indexCapacity = 0;
};

/// An RGBA texture, smoothly filtered and clamped at its edges.
class Texture : NonCopyable {
public:
    Texture(int width, int height);
    ~Texture();

    unsigned Id() const { return _texture; }
    void Bind() const;
    /// The bitmap's first row goes to row `y`.
    void Upload(int x, int y, const Bitmap& bitmap);

private:
    unsigned _texture = 0;
};

/// A texture to draw into, with a depth buffer if asked, and multisampled when `samples` is above 1.
class RenderTarget : NonCopyable {
public:
    RenderTarget(int width, int height, bool depth = false, int samples = 1);
    ~RenderTarget();

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// As asked: a driver may give fewer.
    int Samples() const { return _samples; }

    /// Sends drawing here and sets the viewport to all of it.
    void Bind() const;
    /// Brings what was drawn into the texture; needed only when multisampled.
    void Resolve() const;
    const Texture& GetTexture() const { return _texture; }
    /// The framebuffer that holds the texture.
    unsigned Framebuffer() const { return _framebuffer; }
    Bitmap Read() const;

private:
    int _width;
    int _height;
    int _samples;
    Texture _texture;
    unsigned _framebuffer = 0;
    unsigned _multisampled = 0;
    unsigned _samplesBuffer = 0;
    unsigned _depthBuffer = 0;
};

/// The pixels of a framebuffer; 0 is the window's.
Bitmap ReadPixels(unsigned framebuffer, int width, int height);

/// Whether the processor does the drawing, so that every pixel counts.
bool IsSoftware();

/// Counts the `Buffer::Draw` calls of a frame. Whoever draws in another way adds to it.
int& DrawCalls();

} // namespace fh::gl
