#pragma once

#include "engine/ui/Graphic.h"

namespace fh {

namespace gl {
class RenderTarget;
}

/// A graphic that shows a picture rendered for it in each frame, such as a camera's view.
class TextureView : public Graphic {
public:
    TextureView() : Graphic(false) {}

    void Paint(Painter& painter) const override;

protected:
    /// Renders the picture for a rectangle of that many pixels, with premultiplied opacity; null shows nothing.
    /// It may change any GL state. The target must last until the frame is drawn.
    virtual const gl::RenderTarget* Render(int width, int height) const = 0;
};

} // namespace fh
