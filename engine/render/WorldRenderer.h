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

    /// Draws into a picture that is kept for `view`.
    const gl::RenderTarget& DrawFor(const Component& view, const Camera& camera, glm::ivec2 size);

private:
    struct Picture {
        Ref<const Component> view;
        std::optional<gl::RenderTarget> target;
    };

    /// Fills the target with the part `visible`, from -1 to 1, of the camera's picture.
    void Render(const Camera& camera, float aspect, const Rect& visible, const gl::RenderTarget& target);
    void DrawTriangles(const std::vector<WorldVertex>& vertices, gl::Buffer& buffer);

    gl::Shader _shader;
    gl::Buffer _opaque;
    gl::Buffer _shadows;
    gl::Buffer _blended;
    WorldBatch _batch;
    std::optional<gl::RenderTarget> _screen;
    /// The one drawn last is at the front.
    std::list<Picture> _pictures;
};

} // namespace fh
