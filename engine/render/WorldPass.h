#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <optional>

namespace fh {

class Painter;

/// How the main camera sees the world.
struct WorldView {
    Mat4 viewProjection{1};
    /// The camera's up direction in the world.
    Vec3 up = kUp;
    /// In screen pixels.
    Rect viewport;
};

/// The 3D part of a frame, as the renderer sees it. It is made at the first frame and ends with the renderer.
class WorldPass {
public:
    virtual ~WorldPass() = default;

    /// None when no camera shows the world on the screen; `Draw` and `PaintOverlay` are then not called.
    virtual std::optional<WorldView> MainView() const = 0;

    /// Fills `visible`, the screen pixels that the interface leaves uncovered, in `framebuffer`, which has the size of
    /// the screen and no depth buffer. It may leave any GL state changed.
    virtual void Draw(unsigned framebuffer, const Rect& visible) = 0;

    /// Adds what floats over the world and its canvases but under the screen's, in canvas units.
    virtual void PaintOverlay(Painter& /*painter*/) {}

    /// After each frame, whether or not it showed the world.
    virtual void EndFrame() {}
};

/// Names the function that makes the world pass. One stands in the source file of its class.
class RegisterWorldPass {
public:
    explicit RegisterWorldPass(std::unique_ptr<WorldPass> (*make)());
};

} // namespace fh
