#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace fh {

class Canvas;
class Graphic;

/// An active, enabled graphic with what the masks and groups above it add up to.
struct VisibleGraphic {
    Graphic* graphic = nullptr;
    /// In canvas units.
    Rect clip;
    /// Of the groups alone. Graphics that are wholly faded or clipped are listed too.
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// Whether the pointer, at that canvas point, lands on it.
    bool IsHit(Vec2 canvasPoint) const;
};

/// Lists graphics in the order they are drawn, back to front. The lists hold until the scene next changes.
namespace CanvasWalk {

/// Those of all screen canvases.
std::vector<VisibleGraphic> OnScreen();
/// Those of one world-space canvas, to which masks do not apply.
std::vector<VisibleGraphic> InWorld(const Canvas& canvas);

} // namespace CanvasWalk

} // namespace fh
