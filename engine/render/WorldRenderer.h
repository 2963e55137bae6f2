#pragma once

#include "engine/render/Gl.h"
#include "engine/render/WorldPass.h"
#include "engine/world/WorldBatch.h"

#include <list>

namespace fh {

class Component;

/// Draws what cameras see, with smooth edges, in at most three draw calls each.
class WorldRenderer : public WorldPass {
public:
    WorldRenderer();
    ~WorldRenderer() override;

    /// Null while nothing can be drawn.
    static WorldRenderer* Current();

    std::optional<WorldView> MainView() const override;
    void Draw(unsigned framebuffer, const Rect& visible) override;
    void PaintOverlay(Painter& painter) override;
    void EndFrame() override;

    /// Draws into a picture that is kept for `view` while each frame shows it.
    const gl::RenderTarget& DrawFor(const Component& view, const Camera& camera, glm::ivec2 size);
    std::size_t KeptPictures() const { return _pictures.size(); }

private:
    /// The triangles of one view. Each view has its own, as a buffer filled twice in a frame makes the driver wait.
    struct Triangles {
        Triangles();

        gl::Buffer opaque;
        gl::Buffer seeThrough;
    };
    struct Picture {
        Ref<const Component> view;
        std::optional<gl::RenderTarget> target;
        std::optional<Triangles> triangles;
        /// In the frame being drawn.
        bool drawn = false;
    };

    /// Fills the target with the part `visible`, from -1 to 1, of the camera's picture.
    void Render(const Camera& camera, float aspect, const Rect& visible, const gl::RenderTarget& target,
                Triangles& triangles);
    void DrawTriangles(const std::vector<WorldVertex>& vertices, gl::Buffer& buffer);
    /// Smooths the edges of the target's texture, drawn already at `at` in the framebuffer.
    void Smooth(const gl::RenderTarget& target, unsigned framebuffer, glm::ivec2 at);

    gl::Shader _shader;
    Triangles _triangles;
    /// Made when the edges are first smoothed after drawing.
    std::optional<gl::Shader> _smoothing;
    std::optional<gl::Buffer> _coverAll;
    WorldBatch _batch;
    std::optional<gl::RenderTarget> _screen;
    bool _screenDrawn = false;
    /// The one drawn last is at the front.
    std::list<Picture> _pictures;
};

} // namespace fh
