/*
 * Draws the world through cameras, onto the screen or into pictures for the interface. `Draw` and
 * `DrawFor` both go through `Render`, which collects a camera's triangles and draws the opaque
 * ones, then the see-through ones, into an offscreen target. `Draw` copies that target into the
 * frame and smooths it there if asked, while `DrawFor` hands it back. The views share one batch,
 * so each render has to finish before the next begins. Targets outlive a frame, and `EndFrame`
 * frees those that the frame did not use.
 */
#include "engine/render/WorldRenderer.h"

#include "engine/animation/FloatingText.h"
#include "engine/render/Antialiasing.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Camera.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace fh {
namespace {

/// A picture in the interface keeps several samples a pixel whatever the world uses: its edges stand against a clear
/// backdrop, which a pass over its colours would not see.
constexpr int kPictureSamples = 4;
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

/// Smooths the edges of a picture drawn with one sample a pixel, from its colours alone. Where a pixel differs enough
/// from its neighbours, it finds the edge's direction and follows the edge both ways to its ends; the nearer end tells
/// how much of the pixel the far side covers, and the pixel takes that much of its neighbour across the edge.
constexpr std::string_view kSmoothingVertexShader = R"(
layout(location = 0) in vec2 corner;
out vec2 place;
void main() {
    place = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
})";

// With a brightest neighbour of 0.9, a contrast under about 0.15 is left alone; with 0.2, the
// least threshold of 0.0625 decides. The search starts half a texel across the edge, where
// filtering averages both sides, and goes at most 1 + 1.5 + 2 + 4 + 12 = 20.5 texels each way. If
// the ends lie 2 texels back and 6 ahead, and the nearer one turns, the shift is 0.5 - 2/8 = 0.25:
// the last read moves a quarter of a texel over the edge, and filtering mixes in a quarter of that
// neighbour.
constexpr std::string_view kSmoothingFragmentShader = R"(
uniform sampler2D picture;
uniform vec2 texel;
/// Where the picture's first pixel lands in the framebuffer.
uniform ivec2 origin;
in vec2 place;
out vec4 pixel;
/// Contrasts below this share of the brightest neighbour, or below the least, are left alone.
const float kThreshold = 0.166;
const float kLeastThreshold = 0.0625;
/// How far a lone bright or dark pixel is blended into its neighbours.
const float kSpeckle = 0.5;
const int kSteps = 5;
const float kStride[5] = float[](1.0, 1.5, 2.0, 4.0, 12.0);
const vec3 kWeights = vec3(0.299, 0.587, 0.114);
float Brightness(vec2 at) {
    return dot(texture(picture, at).rgb, kWeights);
}
/// The neighbours are read whole texels away, which is cheaper without filtering.
ivec2 here;
ivec2 last;
float Near(int dx, int dy) {
    return dot(texelFetch(picture, clamp(here + ivec2(dx, dy), ivec2(0), last), 0).rgb, kWeights);
}
void main() {
    here = ivec2(gl_FragCoord.xy) - origin;
    last = textureSize(picture, 0) - 1;
    vec4 middle = texelFetch(picture, here, 0);
    float m = dot(middle.rgb, kWeights);
    float n = Near(0, 1);
    float s = Near(0, -1);
    float e = Near(1, 0);
    float w = Near(-1, 0);
    float brightest = max(max(max(n, s), max(e, w)), m);
    float darkest = min(min(min(n, s), min(e, w)), m);
    float range = brightest - darkest;
    // The picture is already in place: a pixel off the edges is left as it is, and a block of them ends here.
    if (range < max(kLeastThreshold, brightest * kThreshold))
        discard;
    float nw = Near(-1, 1);
    float ne = Near(1, 1);
    float sw = Near(-1, -1);
    float se = Near(1, -1);

    float average = ((n + s + e + w) * 2.0 + (nw + ne + sw + se)) / 12.0;
    float speckle = clamp(abs(average - m) / range, 0.0, 1.0);
    speckle = (-2.0 * speckle + 3.0) * speckle * speckle;
    speckle = speckle * speckle * kSpeckle;

    float acrossRows = abs(nw - 2.0 * w + sw) + 2.0 * abs(n - 2.0 * m + s) + abs(ne - 2.0 * e + se);
    float acrossColumns = abs(nw - 2.0 * n + ne) + 2.0 * abs(w - 2.0 * m + e) + abs(sw - 2.0 * s + se);
    // A horizontal edge changes from row to row, and is followed along x.
    bool horizontal = acrossColumns >= acrossRows;
    float before = horizontal ? s : w;
    float after = horizontal ? n : e;
    float towardBefore = abs(before - m);
    float towardAfter = abs(after - m);
    float across = horizontal ? texel.y : texel.x;
    bool beforeSide = towardBefore >= towardAfter;
    float gradient = max(towardBefore, towardAfter);
    float other = beforeSide ? before : after;
    if (beforeSide)
        across = -across;

    vec2 start = place;
    vec2 step = horizontal ? vec2(texel.x, 0.0) : vec2(0.0, texel.y);
    if (horizontal)
        start.y += across * 0.5;
    else
        start.x += across * 0.5;
    float edge = (m + other) * 0.5;
    float least = gradient * 0.25;
    vec2 back = start - step;
    vec2 ahead = start + step;
    float endBack = Brightness(back) - edge;
    float endAhead = Brightness(ahead) - edge;
    bool doneBack = abs(endBack) >= least;
    bool doneAhead = abs(endAhead) >= least;
    for (int i = 1; i < kSteps && !(doneBack && doneAhead); ++i) {
        if (!doneBack) {
            back -= step * kStride[i];
            endBack = Brightness(back) - edge;
            doneBack = abs(endBack) >= least;
        }
        if (!doneAhead) {
            ahead += step * kStride[i];
            endAhead = Brightness(ahead) - edge;
            doneAhead = abs(endAhead) >= least;
        }
    }
    float toBack = horizontal ? place.x - back.x : place.y - back.y;
    float toAhead = horizontal ? ahead.x - place.x : ahead.y - place.y;
    bool middleBelow = m - edge < 0.0;
    // Only an end where the edge turns the other way says where the edge crosses this pixel.
    bool nearerBack = toBack < toAhead;
    bool turns = nearerBack ? (endBack < 0.0) != middleBelow : (endAhead < 0.0) != middleBelow;
    float shift = turns ? 0.5 - min(toBack, toAhead) / (toBack + toAhead) : 0.0;
    shift = max(shift, speckle);
    vec2 at = place;
    if (horizontal)
        at.y += shift * across;
    else
        at.x += shift * across;
    pixel = texture(picture, at);
})";

// The order gives the locations in the vertex shader: position is 0 and color is 1.
const std::initializer_list<gl::Attribute> kAttributes{{3, gl::Attribute::Floats, offsetof(WorldVertex, position)},
                                                       {4, gl::Attribute::UnitBytes, offsetof(WorldVertex, color)}};

// The renderer made last, not owned; null when there is none.
WorldRenderer* current = nullptr;
// The pointer that this sets starts as a constant null, so it does not matter which source file
// initialises its statics first.
const RegisterWorldPass kWorldPass([]() -> std::unique_ptr<WorldPass> { return std::make_unique<WorldRenderer>(); });

/// A triangle that covers the whole viewport.
const std::vector<Vec2> kCoverAll{{-1, -1}, {3, -1}, {-1, 3}};

// `Fxaa` draws with one sample, since its smoothing comes afterwards in `Smooth`.
int SamplesFor(Antialiasing way) {
    switch (way) {
    case Antialiasing::Msaa2:
        return 2;
    case Antialiasing::Msaa4:
        return 4;
    case Antialiasing::Fxaa:
    case Antialiasing::None:
        return 1;
    }
    return 1;
}

// Keeps the target while size and samples match. Otherwise the old one is destroyed before the new
// one is made, so the two never take memory together.
const gl::RenderTarget& Sized(std::optional<gl::RenderTarget>& target, glm::ivec2 size, int samples) {
    if (!target || target->Width() != size.x || target->Height() != size.y || target->Samples() != samples)
        target.emplace(size.x, size.y, true, samples);
    return *target;
}

} // namespace

WorldRenderer::WorldRenderer() : _shader(kVertexShader, kFragmentShader) {
    current = this;
}

WorldRenderer::Triangles::Triangles()
    : opaque(sizeof(WorldVertex), kAttributes), seeThrough(sizeof(WorldVertex), kAttributes) {}

WorldRenderer::~WorldRenderer() {
    // A renderer that a newer one has replaced must not clear the newer one's entry.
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
    // Not tested for null: `Renderer` calls this only in a frame for which `MainView` found a
    // camera.
    const Camera& camera = *Camera::Main();
    const Rect whole = camera.GetPixelRect();
    const Rect part = whole.Intersection(visible);
    if (part.IsEmpty())
        return;
    // Rounds outwards to whole pixels, so that partly visible ones are drawn too: 10.3 to 20.6
    // becomes 10 to 21.
    const glm::ivec2 low(glm::floor(part.min));
    const glm::ivec2 high(glm::ceil(part.max));
    // Turns a screen pixel into a place in the camera's full picture, where the edges are -1 and
    // 1. In a viewport from 0 to 800, pixel 600 gives 0.5.
    const auto inPicture = [&](Vec2 pixel) { return (pixel - whole.Center()) * 2.0f / whole.Size(); };
    // The way may change from frame to frame; a picture kept for another way is let go.
    const Antialiasing way = GetAntialiasing();
    // Only the uncovered part gets pixels, so the target is often smaller than the viewport.
    const gl::RenderTarget& target = Sized(_screen, high - low, SamplesFor(way));
    _screenDrawn = true;
    // The aspect is that of the whole viewport; the part's own would stretch the world as panels
    // cover more or less of it.
    Render(camera, whole.Size().x / whole.Size().y, {inPicture(low), inPicture(high)}, target, _triangles);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Both rectangles have the same size, so this copies pixel for pixel. The scissor test would
    // cut a blit, but `Render` has turned it off.
    glBlitFramebuffer(0, 0, target.Width(), target.Height(), low.x, low.y, high.x, high.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    if (way == Antialiasing::Fxaa)
        Smooth(target, framebuffer, low);
}

void WorldRenderer::EndFrame() {
    // What no screen showed this frame is let go, so that a closed screen leaves no memory behind.
    std::erase_if(_pictures, [](const Picture& picture) { return !picture.drawn; });
    // Cleared after the erasing; the other way round, every picture would be let go.
    for (Picture& picture : _pictures)
        picture.drawn = false;
    // Reads the mark and clears it for the next frame. When the interface covers the whole world,
    // nothing sets it and the screen's target is freed.
    if (!std::exchange(_screenDrawn, false))
        _screen.reset();
}

// Reads `target` and writes over its copy in `framebuffer`. The copy has to be there already,
// because the shader discards pixels that are not on an edge.
void WorldRenderer::Smooth(const gl::RenderTarget& target, unsigned framebuffer, glm::ivec2 at) {
    if (!_smoothing) {
        _smoothing.emplace(kSmoothingVertexShader, kSmoothingFragmentShader);
        _coverAll.emplace(sizeof(Vec2), std::initializer_list<gl::Attribute>{{2, gl::Attribute::Floats, 0}});
        _coverAll->SetVertices(kCoverAll);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport is exactly the picture's rectangle, so the shader's `place` runs from 0 to 1
    // over it.
    glViewport(at.x, at.y, target.Width(), target.Height());
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    _smoothing->Use();
    glActiveTexture(GL_TEXTURE0);
    target.GetTexture().Bind();
    glUniform1i(_smoothing->Uniform("picture"), 0);
    glUniform2f(_smoothing->Uniform("texel"), 1.0f / static_cast<float>(target.Width()),
                1.0f / static_cast<float>(target.Height()));
    // The shader's pixel coordinates count from the framebuffer's corner, so it subtracts this to
    // find the texel.
    glUniform2i(_smoothing->Uniform("origin"), at.x, at.y);
    _coverAll->Draw(0, kCoverAll.size());
}

void WorldRenderer::PaintOverlay(Painter& painter) {
    FloatingText::PaintAll(painter);
}

// The list runs from the picture drawn last to the one drawn longest ago. A view without a picture
// gets a new one while there are fewer than `kKeptPictures`, and otherwise takes over the last.
// That limit has to stay at or above the number of views drawn in one frame, or they would
// overwrite each other's pictures.
const gl::RenderTarget& WorldRenderer::DrawFor(const Component& view, const Camera& camera, glm::ivec2 size) {
    auto picture = std::ranges::find(_pictures, Ref<const Component>(&view), &Picture::view);
    if (picture == _pictures.end())
        picture = _pictures.size() < kKeptPictures ? _pictures.emplace(_pictures.end()) : std::prev(_pictures.end());
    // Moves the entry to the front without copying it, so `picture` and targets handed out earlier
    // stay valid.
    _pictures.splice(_pictures.begin(), _pictures, picture);
    picture->view = &view;
    picture->drawn = true;

    const gl::RenderTarget& target = Sized(picture->target, size, kPictureSamples);
    if (!picture->triangles)
        picture->triangles.emplace();
    // From -1 to 1 is the camera's full picture, so `Render` crops nothing.
    Render(camera, static_cast<float>(size.x) / static_cast<float>(size.y), {Vec2(-1), Vec2(1)}, target,
           *picture->triangles);
    return target;
}

void WorldRenderer::Render(const Camera& camera, float aspect, const Rect& visible, const gl::RenderTarget& target,
                           Triangles& triangles) {
    _batch.Collect(camera, aspect, visible);
    // Stretches the visible part over the whole target. For x from 0 to 0.5 the centre is 0.25 and
    // the scale 4, so 0 goes to -1 and 0.5 to 1. `visible` must not be empty, as its size is a
    // divisor.
    const Mat4 crop = glm::translate(glm::scale(Mat4(1), Vec3(2.0f / visible.Size(), 1)), Vec3(-visible.Center(), 0));
    const Mat4 projection = crop * camera.Projection(aspect);
    const Color background = camera.GetBackground();

    target.Bind();
    // The scissor test and the depth mask both limit `glClear`, so they are set before it.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // Colours are multiplied by their alpha, as the blending below expects: white at half alpha
    // clears to 0.5 in all four channels.
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _shader.Use();
    glUniformMatrix4fv(_shader.Uniform("projection"), 1, GL_FALSE, &projection[0][0]);
    DrawTriangles(_batch.Opaque(), triangles.opaque);

    // See-through triangles are still hidden by opaque ones in front, but write no depth, so they
    // do not hide each other.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The source is added as it is, so its colour must already be multiplied by alpha. Half-clear
    // red (0.5, 0, 0, 0.5) over solid blue gives (0.5, 0, 0.5, 1).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Shadows lie under what is see-through, and both blend alike, so one draw call takes them in that order.
    triangles.seeThrough.SetVertices(_batch.Shadows(), _batch.Blended());
    triangles.seeThrough.Draw(0, _batch.Shadows().size() + _batch.Blended().size());

    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    // Last, so that the texture holds all that was drawn. It can change the bound framebuffer, so
    // callers bind their own afterwards.
    target.Resolve();
}

void WorldRenderer::DrawTriangles(const std::vector<WorldVertex>& vertices, gl::Buffer& buffer) {
    // The buffer then keeps its old vertices, which are not drawn.
    if (vertices.empty())
        return;
    buffer.SetVertices(vertices);
    buffer.Draw(0, vertices.size());
}

} // namespace fh
