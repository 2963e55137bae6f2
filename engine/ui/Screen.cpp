/*
 * Holds the screen's size in pixels and derives the viewport and the scale between pixels and
 * canvas units from it on each call, so there is nothing to refresh after a change.
 */
#include "engine/ui/Screen.h"

#include "engine/core/Reset.h"

namespace fh::Screen {

namespace {

constexpr glm::ivec2 kDefaultSize{540, 960};

glm::ivec2 size = kDefaultSize;

const OnReset kReset([] {
    size = kDefaultSize;
    Resized().Clear();
});

} // namespace

int Width() {
    return size.x;
}

int Height() {
    return size.y;
}

void SetSize(int width, int height) {
    // At least 1 each way, as the conversions divide by the viewport's width.
    const glm::ivec2 wanted = glm::max(glm::ivec2(width, height), 1);
    if (std::exchange(size, wanted) != wanted)
        Resized().Invoke();
}

Signal<>& Resized() {
    static Signal<> resized;
    return resized;
}

Rect Viewport() {
    const Vec2 screen(size);
    // A 1920 by 1080 screen gets floor(607.5) = 607 pixels, starting at 656; one of 540 by 1200 is
    // clamped to its full 540.
    const float width = std::clamp(std::floor(screen.y * kReferenceSize.x / kReferenceSize.y), 1.0f, screen.x);
    const float left = std::floor((screen.x - width) / 2);
    return {{left, 0}, {left + width, screen.y}};
}

Vec2 CanvasSize() {
    const Vec2 pixels = Viewport().Size();
    return {kReferenceSize.x, pixels.y * kReferenceSize.x / pixels.x};
}

float PixelsPerUnit() {
    return Viewport().Size().x / kReferenceSize.x;
}

Vec2 ToCanvas(Vec2 screenPoint) {
    return (screenPoint - Viewport().min) / PixelsPerUnit();
}

Vec2 FromCanvas(Vec2 canvasPoint) {
    return Viewport().min + canvasPoint * PixelsPerUnit();
}

} // namespace fh::Screen
