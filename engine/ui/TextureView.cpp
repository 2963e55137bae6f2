/*
 * Asks for a picture at the number of pixels its rectangle covers, then paints it there with the
 * graphic's colour.
 */
#include "engine/ui/TextureView.h"

#include "engine/ui/Painter.h"

namespace fh {

namespace {

const RegisterType<TextureView, Graphic> kTextureView("TextureView");

} // namespace

void TextureView::Paint(Painter& painter) const {
    const Rect rect = GetRectTransform().GetRect();
    const Vec2 pixels = glm::round(rect.Size() * painter.PixelsPerUnit());
    // A side under half a pixel rounds to 0, and nothing is rendered.
    if (pixels.x < 1 || pixels.y < 1)
        return;
    if (const gl::RenderTarget* target = Render(Saturate(pixels.x), Saturate(pixels.y)))
        painter.DrawTexture(rect, *target, GetColor());
}

} // namespace fh
