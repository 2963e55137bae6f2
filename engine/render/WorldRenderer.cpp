#include "engine/render/WorldRenderer.h"

#include "engine/animation/FloatingText.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Camera.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace fh {
namespace {

constexpr int kSamples = 4;
/// More than any screen shows at once.
constexpr std::size_t kKeptPictures = 4;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
uniform mat4 projection;
out vec4 shade;
void main() {
    shade = color;
    gl_Position = projection * vec4(position, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
in vec4 shade;
out vec4 pixel;
void main() {
    pixel = shade;
})";

const std::initializer_list<gl::Attribute> kAttributes{{3, gl::Attribute::Floats, offsetof(WorldVertex, position)},
                                                       {4, gl::Attribute::UnitBytes, offsetof(WorldVertex, color)}};

WorldRenderer* current = nullptr;
const RegisterWorldPass kWorldPass([]() -> std::unique_ptr<WorldPass> { return std::make_unique<WorldRenderer>(); });

const gl::RenderTarget& Sized(std::optional<gl::RenderTarget>& target, glm::ivec2 size) {
    if (!target || target->Width() != size.x || target->Height() != size.y)
        target.emplace(size.x, size.y, true, kSamples);
    return *target;
}

} // namespace

WorldRenderer::WorldRenderer()
    : _shader(kVertexShader, kFragmentShader), _opaque(sizeof(WorldVertex), kAttributes),
      _shadows(sizeof(WorldVertex), kAttributes), _blended(sizeof(WorldVertex), kAttributes) {
    current = this;
}

WorldRenderer::~WorldRenderer() {
    if (current == this)
        current = nullptr;
}

WorldRenderer* WorldRenderer::Current() {
    return current;
}

std::optional<WorldView> WorldRenderer::MainView() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !camera->SeesAnything())
        return std::nullopt;
    return WorldView{camera->ViewProjection(), camera->GetTransform().Up(), camera->GetPixelRect()};
}

void WorldRenderer::Draw(unsigned framebuffer, const Rect& visible) {
    const Camera& camera = *Camera::Main();
    const Rect whole = camera.GetPixelRect();
    const Rect part = whole.Intersection(visible);
    if (part.IsEmpty())
        return;
    const glm::ivec2 low(glm::floor(part.min));
    const glm::ivec2 high(glm::ceil(part.max));
    const auto inPicture = [&](Vec2 pixel) { return (pixel - whole.Center()) * 2.0f / whole.Size(); };
    const gl::RenderTarget& target = Sized(_screen, high - low);
    Render(camera, whole.Size().x / whole.Size().y, {inPicture(low), inPicture(high)}, target);

    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, target.Width(), target.Height(), low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void WorldRenderer::PaintOverlay(Painter& painter) {
    FloatingText::PaintAll(painter);
}

const gl::RenderTarget& WorldRenderer::DrawFor(const Component& view, const Camera& camera, glm::ivec2 size) {
    auto picture = std::ranges::find(_pictures, Ref<const Component>(&view), &Picture::view);
    if (picture == _pictures.end())
        picture = _pictures.size() < kKeptPictures ? _pictures.emplace(_pictures.end()) : std::prev(_pictures.end());
    _pictures.splice(_pictures.begin(), _pictures, picture);
    picture->view = &view;

    const gl::RenderTarget& target = Sized(picture->target, size);
    Render(camera, static_cast<float>(size.x) / static_cast<float>(size.y), {Vec2(-1), Vec2(1)}, target);
    return target;
}

void WorldRenderer::Render(const Camera& camera, float aspect, const Rect& visible, const gl::RenderTarget& target) {
    _batch.Collect(camera, aspect, visible);
    const Mat4 crop = glm::translate(glm::scale(Mat4(1), Vec3(2.0f / visible.Size(), 1)), Vec3(-visible.Center(), 0));
    const Mat4 projection = crop * camera.Projection(aspect);
    const Color background = camera.GetBackground();

    target.Bind();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _shader.Use();
    glUniformMatrix4fv(_shader.Uniform("projection"), 1, GL_FALSE, &projection[0][0]);
    DrawTriangles(_batch.Opaque(), _opaque);

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawTriangles(_batch.Shadows(), _shadows);
    DrawTriangles(_batch.Blended(), _blended);

    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    target.Resolve();
}

void WorldRenderer::DrawTriangles(const std::vector<WorldVertex>& vertices, gl::Buffer& buffer) {
    if (vertices.empty())
        return;
    buffer.SetVertices(vertices);
    buffer.Draw(0, vertices.size());
}

} // namespace fh
