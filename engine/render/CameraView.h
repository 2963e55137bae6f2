#pragma once

#include "engine/ui/TextureView.h"

namespace fh {

class Camera;

/// Shows in the interface what a camera sees, for as long as that camera is active and enabled.
class CameraView : public TextureView {
public:
    static void Describe(Type<CameraView>& type);

    void SetCamera(Ref<Camera> camera) { _camera = camera; }

private:
    const gl::RenderTarget* Render(int width, int height) const override;

    Ref<Camera> _camera;
    /// Without a camera, it shows the first active one with this tag: a screen cannot name an object of the scene.
    std::string _cameraTag;
};

} // namespace fh
