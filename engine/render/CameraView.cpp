/*
 * Picks the camera that a view shows, by reference or else by tag, and has the current
 * `WorldRenderer` draw it at the asked size.
 */
#include "engine/render/CameraView.h"

#include "engine/render/WorldRenderer.h"
#include "engine/world/Camera.h"

namespace fh {
namespace {

const RegisterType<CameraView, TextureView> kCameraView("CameraView");

} // namespace

void CameraView::Describe(Type<CameraView>& type) {
    type.Field("_camera", &CameraView::_camera);
    type.Field("_cameraTag", &CameraView::_cameraTag);
}

const gl::RenderTarget* CameraView::Render(int width, int height) const {
    // A local copy, so a camera found by tag is looked up again on the next call.
    Ref<Camera> camera = _camera;
    if (!camera && !_cameraTag.empty() && !GameObject::WithTag(_cameraTag).empty())
        camera = GameObject::WithTag(_cameraTag).front()->GetComponent<Camera>();
    WorldRenderer* renderer = WorldRenderer::Current();
    // The sizes are tested because `DrawFor` divides by the height to get the aspect ratio.
    if (!renderer || !camera || !camera->IsActiveAndEnabled() || width <= 0 || height <= 0)
        return nullptr;
    return &renderer->DrawFor(*this, *camera, {width, height});
}

} // namespace fh
