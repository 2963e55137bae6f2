#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace fh {

/// The surface the game is shown on. Screen points are pixels from its lower-left corner, y up. Canvas points are
/// units from the viewport's lower-left corner, and are also the world space of everything on a screen canvas.
namespace Screen {

inline constexpr Vec2 kReferenceSize{1080, 1920};

/// In pixels; 540 by 960 until it is set.
int Width();
int Height();
void SetSize(int width, int height);
Signal<>& Resized();

/// The pixels the game uses: all of a tall screen, a centred 9:16 column of a wider one.
Rect Viewport();
/// Always 1080 wide, and 1920 or more high.
Vec2 CanvasSize();
float PixelsPerUnit();

Vec2 ToCanvas(Vec2 screenPoint);
Vec2 FromCanvas(Vec2 canvasPoint);

} // namespace Screen

} // namespace fh
