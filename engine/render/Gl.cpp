/*
 * Wraps GL objects in owners that delete them in their destructors. Triangles go through `Buffer`,
 * whose storage is sized by `Reserve` before each filling, and pictures go through `Texture` and
 * `RenderTarget`. A multisampled target is drawn in one framebuffer and has to be resolved into
 * another before its texture holds the result; `Read` does that itself. The methods change the
 * context's bindings and do not restore them, so whoever draws next binds what it needs first.
 */
#include "engine/render/Gl.h"

#include <GLES3/gl3.h>

namespace fh::gl {

namespace {

// GLSL ES wants the version on the very first line, so this goes in front of each stage's source.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr std::size_t kLongestMessage = 1024;
/// Buffers hold room for half as much again as they were last filled with, and are made smaller once they are filled
/// to less than a quarter of it.
constexpr std::size_t kShrinkBelow = 4;
constexpr std::size_t kLeastCapacity = 4096;

void AttachStage(GLuint program, GLenum stage, std::string_view source) {
    const std::string whole = fmt::format("{}{}", kPreamble, source);
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(stage);
    // Without lengths, GL reads up to the terminating zero. `whole` has one, while a `string_view`
    // need not.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, kLongestMessage> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // This only marks the shader for deletion: GL keeps it for as long as it is attached to the
    // program.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(fmt::format("a shader does not compile: {}", message.data()));
}

// Attaches to the framebuffer that is bound, so the caller binds it first and then owns the
// returned buffer. With 0 samples the storage is an ordinary one.
GLuint AttachRenderbuffer(GLenum attachment, GLenum format, int samples, int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

} // namespace

Shader::Shader(std::string_view vertex, std::string_view fragment) : _program(glCreateProgram()) {
    AttachStage(_program, GL_VERTEX_SHADER, vertex);
    AttachStage(_program, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(_program);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked)
        return;
    std::array<char, kLongestMessage> message{};
    glGetProgramInfoLog(_program, message.size(), nullptr, message.data());
    throw std::runtime_error(fmt::format("a shader does not link: {}", message.data()));
}

Shader::~Shader() {
    glDeleteProgram(_program);
}

void Shader::Use() const {
    glUseProgram(_program);
}

// Gives -1 for a name that the linked program does not use; GL ignores values set at -1.
int Shader::Uniform(const char* name) const {
    return glGetUniformLocation(_program, name);
}

Buffer::Buffer(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &_array);
    glGenBuffers(1, &_vertices);
    // The array object records, with each attribute, the vertex buffer bound at that moment, so
    // both are bound before the loop.
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        const bool bytes = attribute.kind == Attribute::UnitBytes;
        glEnableVertexAttribArray(location);
        // Bytes are also normalised: 255 reaches the shader as 1.0 and 0 as 0.0.
        glVertexAttribPointer(location++, attribute.count, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(attribute.offset));
    }
}

Buffer::~Buffer() {
    // GL ignores the name 0, which `_indices` still has if no indices were ever set.
    glDeleteBuffers(1, &_indices);
    glDeleteBuffers(1, &_vertices);
    glDeleteVertexArrays(1, &_array);
}

// Room for both lists is reserved at once, since reserving again for the second could drop the
// first. With 48 bytes in the first, the second starts at byte 48.
void Buffer::SetVertexBytes(std::span<const std::byte> bytes, std::span<const std::byte> more) {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    Reserve(GL_ARRAY_BUFFER, _vertexCapacity, bytes.size() + more.size());
    glBufferSubData(GL_ARRAY_BUFFER, 0, std::ssize(bytes), bytes.data());
    if (!more.empty())
        glBufferSubData(GL_ARRAY_BUFFER, std::ssize(bytes), std::ssize(more), more.data());
}

void Buffer::SetIndices(std::span<const std::uint32_t> indices) {
    if (!_indices)
        glGenBuffers(1, &_indices);
    // The index buffer's binding belongs to the bound array object, so the array comes first;
    // otherwise another buffer's array would take these indices.
    glBindVertexArray(_array);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    Reserve(GL_ELEMENT_ARRAY_BUFFER, _indexCapacity, indices.size_bytes());
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data());
}

// Filling with 10000 bytes gives a capacity of 15000. Later fillings of 3750 to 15000 bytes keep
// it, and one of 3000 shrinks it to 4500. New storage has undefined contents, so the caller writes
// its data after this call.
void Buffer::Reserve(unsigned target, std::size_t& capacity, std::size_t bytes) {
    // A buffer made anew each frame would take and free a large block each time; the heap would fragment around them.
    if (bytes <= capacity && bytes >= capacity / kShrinkBelow)
        return;
    capacity = std::max(bytes + bytes / 2, kLeastCapacity);
    glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
}

void Buffer::Draw(std::size_t first, std::size_t count) const {
    if (count == 0)
        return;
    ++DrawCalls();
    glBindVertexArray(_array);
    if (_indices) {
        // The last argument is an offset in bytes into the index buffer: a `first` of 6 becomes
        // 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(first * sizeof(std::uint32_t)));
    } else {
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    }
}

Texture::Texture(int width, int height) {
    glGenTextures(1, &_texture);
    Bind();
    // This fixes the size and format for the texture's whole life; only its contents can change
    // afterwards.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Texture::~Texture() {
    glDeleteTextures(1, &_texture);
}

void Texture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, _texture);
}

void Texture::Upload(int x, int y, const Bitmap& bitmap) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

RenderTarget::RenderTarget(int width, int height, bool depth, int samples)
    : _width(width), _height(height), _samples(std::max(samples, 1)), _texture(width, height) {
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Id(), 0);

    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // 0 means no multisampling. If 4 are asked of a driver that allows 2, the buffers get 2 but
    // `_samples` stays 4, so a caller that compares `Samples()` with what it wants does not
    // rebuild the target each time.
    samples = samples > 1 ? std::min(samples, mostSamples) : 0;
    if (samples > 0) {
        glGenFramebuffers(1, &_multisampled);
        glBindFramebuffer(GL_FRAMEBUFFER, _multisampled);
        _samplesBuffer = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width, height);
    }
    // Goes to the framebuffer bound last, the multisampled one if it exists. Depth and colour need
    // the same number of samples, or the framebuffer is incomplete.
    if (depth)
        _depthBuffer = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, width, height);
}

RenderTarget::~RenderTarget() {
    glDeleteRenderbuffers(1, &_depthBuffer);
    glDeleteRenderbuffers(1, &_samplesBuffer);
    glDeleteFramebuffers(1, &_multisampled);
    glDeleteFramebuffers(1, &_framebuffer);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled ? _multisampled : _framebuffer);
    glViewport(0, 0, _width, _height);
}

// Copies colour only. It leaves the texture's framebuffer bound for drawing, so `Bind` is needed
// again before more is drawn into a multisampled target.
void RenderTarget::Resolve() const {
    if (!_multisampled)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffer);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap RenderTarget::Read() const {
    Resolve();
    return ReadPixels(_framebuffer, _width, _height);
}

Bitmap ReadPixels(unsigned framebuffer, int width, int height) {
    Bitmap bitmap(width, height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL gives the bottom row first, so the rows are mirrored. With a height of 5, rows 0 and 4
    // and rows 1 and 3 change places, and row 2 stays.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(bitmap.At(0, y), bitmap.At(0, y + 1), bitmap.At(0, height - 1 - y));
    return bitmap;
}

bool IsSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Both are Mesa drivers that draw on the processor.
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

int& DrawCalls() {
    static int count = 0;
    return count;
}

} // namespace fh::gl
