#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/render/WorldPass.h"
#include "engine/render/interface/BatchPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

namespace fh {

namespace {

/// Shows beside the viewport, and wherever nothing is drawn.
constexpr Color kBackdrop{0.045f, 0.05f, 0.09f, 1};
/// A full atlas starts afresh at the smallest side, and grows only while a single frame needs more: to the usual side,
/// and beyond it only if that is still too small.
constexpr std::array kAtlasSides{1024, 2048, 4096};
/// A grown atlas goes back to the smallest side once this many frames in a row have each needed at most a quarter of
/// the smallest, which leaves it room to fill for a while. The pictures of that frame are drawn again, once.
constexpr int kRoomyFrames = 60;
constexpr std::int64_t kRoomyShare = 4;

std::unique_ptr<WorldPass> (*makeWorldPass)() = nullptr;

Placement PlacementOnScreen() {
    return {glm::mat2(Screen::PixelsPerUnit()), Screen::Viewport().min};
}

Vec2 ToPixels(const WorldView& view, Vec4 clipPoint) {
    return view.viewport.min + (Vec2(clipPoint) / clipPoint.w + 1.0f) / 2.0f * view.viewport.Size();
}

/// `matrix` leads from the graphic's space to the space that `base` places.
void PaintGraphic(BatchPainter& painter, const VisibleGraphic& visible, const Mat4& matrix, const Placement& base,
                  const Rect& clip) {
    const Graphic& graphic = *visible.graphic;
    const Color tint = graphic.GetTint() * Color{1, 1, 1, visible.alpha};
    const Placement placement{base.axes * glm::mat2(Vec2(matrix[0]), Vec2(matrix[1])), base.ToPixels(Vec2(matrix[3]))};
    if (tint.a <= 0 || clip.IsEmpty() || !std::isnormal(glm::determinant(placement.axes)))
        return;
    painter.Begin(placement, clip, tint, graphic.IsGreyscale());
    Guarded([&] { graphic.Paint(painter); });
}

void PaintWorldCanvas(BatchPainter& painter, const Canvas& canvas, const WorldView& view) {
    const Mat4& world = canvas.GetTransform().WorldMatrix();
    const Vec4 origin = view.viewProjection * world[3];
    if (origin.w <= 0 || origin.z > origin.w)
        return;
    const Vec4 oneUnitUp = origin + view.viewProjection * Vec4(view.up * glm::length(Vec3(world[1])), 0);
    const Placement facing{glm::mat2(glm::distance(ToPixels(view, origin), ToPixels(view, oneUnitUp))),
                           ToPixels(view, origin)};
    const Mat4 toCanvas = glm::inverse(world);
    for (const VisibleGraphic& visible : CanvasWalk::InWorld(canvas))
        PaintGraphic(painter, visible, toCanvas * visible.graphic->GetTransform().WorldMatrix(), facing, view.viewport);
}

/// `canvases` lends its storage.
void PaintWorldCanvases(BatchPainter& painter, const WorldView& view, std::vector<const Canvas*>& canvases) {
    canvases.clear();
    for (const Canvas* canvas : Canvas::Active()) {
        if (canvas->GetRenderMode() == RenderMode::WorldSpace && canvas->IsRoot())
            canvases.push_back(canvas);
    }
    std::ranges::stable_sort(canvases, {}, [&](const Canvas* canvas) {
        const float distance = (view.viewProjection * canvas->GetTransform().WorldMatrix()[3]).w;
        return std::pair(canvas->GetSortingOrder(), -distance);
    });
    for (const Canvas* canvas : canvases)
        PaintWorldCanvas(painter, *canvas, view);
}

void PaintScreenCanvases(BatchPainter& painter) {
    const Placement screen = PlacementOnScreen();
    for (const VisibleGraphic& visible : CanvasWalk::OnScreen()) {
        const Rect clip{screen.ToPixels(visible.clip.min), screen.ToPixels(visible.clip.max)};
        PaintGraphic(painter, visible, visible.graphic->GetTransform().WorldMatrix(), screen, clip);
    }
}

void BindForFlatDrawing(unsigned framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, Screen::Width(), Screen::Height());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(true, true, true, true);
}

} // namespace

RegisterWorldPass::RegisterWorldPass(std::unique_ptr<WorldPass> (*make)()) {
    makeWorldPass = make;
}

struct Renderer::Parts {
    void Paint(const std::optional<WorldView>& view) {
        list.Begin(Screen::Viewport());
        BatchPainter painter(list, atlas, Screen::PixelsPerUnit());
        if (view) {
            PaintWorldCanvases(painter, *view, canvases);
            painter.Begin(PlacementOnScreen(), view->viewport);
            Guarded([&] { world->PaintOverlay(painter); });
        }
        PaintScreenCanvases(painter);
    }

    /// Counts this frame, and says whether a grown atlas has held far more than the frames need for long enough that
    /// the smallest would do.
    bool AtlasIsRoomy() {
        constexpr std::int64_t kSmallest = std::int64_t{kAtlasSides.front()} * kAtlasSides.front();
        if (atlas.Side() == kAtlasSides.front() || atlas.FrameArea() > kSmallest / kRoomyShare) {
            roomyFrames = 0;
            return false;
        }
        if (++roomyFrames < kRoomyFrames)
            return false;
        roomyFrames = 0;
        return true;
    }

    Atlas atlas;
    int roomyFrames = 0;
    DrawList list;
    std::vector<const Canvas*> canvases;
    std::unique_ptr<WorldPass> world = makeWorldPass ? makeWorldPass() : nullptr;
    int drawCalls = 0;
};

Renderer::Renderer() : _parts(std::make_unique<Parts>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    DrawInto(0);
}

Bitmap Renderer::Capture() {
    const gl::RenderTarget target(Screen::Width(), Screen::Height());
    DrawInto(target.Framebuffer());
    return target.Read();
}

void Renderer::SaveShot(const std::filesystem::path& pngFile) {
    Bitmap shot = Capture();
    for (std::size_t alpha = 3; alpha < shot.pixels.size(); alpha += Bitmap::kChannels)
        shot.pixels[alpha] = 255;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(shot.pixels.data(), shot.width, shot.height, 32,
                                                              shot.width * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, pngFile.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved)
        throw std::runtime_error(fmt::format("cannot write {}: {}", pngFile.string(), SDL_GetError()));
}

int Renderer::DrawCalls() const {
    return _parts->drawCalls;
}

int Renderer::AtlasSide() const {
    return _parts->atlas.Side();
}

void Renderer::DrawInto(unsigned framebuffer) {
    Parts& parts = *_parts;
    gl::DrawCalls() = 0;

    // The interface is gathered first: it tells how much of the world can be seen.
    const std::optional<WorldView> view = parts.world ? parts.world->MainView() : std::nullopt;
    parts.atlas.BeginFrame();
    parts.Paint(view);
    if (parts.AtlasIsRoomy()) {
        parts.atlas.Renew(kAtlasSides.front());
        parts.Paint(view);
    }
    for (std::size_t renewals = 0; parts.atlas.IsFull() && renewals < kAtlasSides.size(); ++renewals) {
        parts.atlas.Renew(kAtlasSides[renewals]);
        parts.Paint(view);
    }

    BindForFlatDrawing(framebuffer);
    glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
    glClear(GL_COLOR_BUFFER_BIT);
    if (const Rect visible = parts.list.Uncovered(); view && !visible.IsEmpty()) {
        Guarded([&] { parts.world->Draw(framebuffer, visible); });
        BindForFlatDrawing(framebuffer);
    }
    parts.list.Submit(Vec2(Screen::Width(), Screen::Height()));
    parts.drawCalls = gl::DrawCalls();
    if (parts.world)
        Guarded([&] { parts.world->EndFrame(); });
}

} // namespace fh
