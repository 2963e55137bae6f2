/*
 * Ties canvases and cameras of the interface together: it finds the root canvas, narrows a camera
 * to a centred column on wide screens, and binds canvases to the shared interface camera. That
 * camera is stored while its holder awakes and read when the canvases start, so the order of those
 * two stages matters.
 */
#include "framework/screens/components/CanvasRoots.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"

namespace fh {
namespace {

// Relative: it is multiplied by the larger of the two aspect ratios compared.
constexpr float kAspectTolerance = 1e-6f;
// As shares of the screen's width.
constexpr float kWidestCoveredColumn = 0.92f;
constexpr float kNarrowestColumn = 0.05f;

/// Process-wide because screens of every scene look the one root canvas up; it is found again when the cached one is
/// gone.
Ref<RootUICanvas> s_instance;

const RegisterType<RootUICanvas, Component> kRootUICanvas("RootUICanvas");
const RegisterType<FixedUICameraViewport, Component> kFixedUICameraViewport("FixedUICameraViewport");
const RegisterType<GodCanvas, Singleton<GodCanvas>> kGodCanvas("GodCanvas");
const RegisterType<UICameraObject, Singleton<UICameraObject>> kUICameraObject("UICameraObject");
const RegisterType<UICameraCanvas, ZORBehaviour> kUICameraCanvas("UICameraCanvas");
const RegisterType<NoneDrawingGraphic, Graphic> kNoneDrawingGraphic("NoneDrawingGraphic");
const RegisterType<DontDestroyOnLoadMono, Component> kDontDestroyOnLoadMono("DontDestroyOnLoadMono");

} // namespace

Ref<RootUICanvas> RootUICanvas::Instance() {
    if (!s_instance)
        s_instance = FindObjectOfType<RootUICanvas>();
    return s_instance;
}

void RootUICanvas::Awake() {
    s_instance = this;
}

void FixedUICameraViewport::Describe(Type<FixedUICameraViewport>& type) {
    type.Field("cover", &FixedUICameraViewport::cover);
    type.Field("targetAspectRatio", &FixedUICameraViewport::targetAspectRatio);
}

void FixedUICameraViewport::Awake() {
    cam = GetComponent<Camera>();
}

void FixedUICameraViewport::Start() {
    lastWidth = Screen::Width();
    lastHeight = Screen::Height();
    // The casts come before the division, as 1080 / 1920 in integers would give 0.
    const float aspect = static_cast<float>(lastWidth) / static_cast<float>(lastHeight);
    // On a match the camera's viewport and `cover` both stay as the template set them.
    if (std::abs(aspect - targetAspectRatio) < kAspectTolerance * std::max(aspect, targetAspectRatio))
        return;

    // The share of the width that the column needs. For a target of 0.5625 on 1920 x 1080, the
    // aspect is 1.778 and the ratio 0.316, so `cover` is shown and the viewport runs from 0.342 to
    // 0.658. On 1080 x 2400 the ratio is 1.25 and the full width is kept. A ratio of 0.95 narrows
    // the view but leaves `cover` hidden.
    const float ratio = targetAspectRatio / aspect;
    if (cover)
        cover->SetActive(ratio < kWidestCoveredColumn);
    const float width = ratio > kNarrowestColumn && ratio < 1 ? ratio : 1;
    cam->SetViewport({{(1 - width) / 2, 0}, {(1 + width) / 2, 1}});
}

void GodCanvas::Describe(Type<GodCanvas>& type) {
    type.Field("godObject", &GodCanvas::godObject);
}

void UICameraObject::ZORAwake() {
    Singleton::ZORAwake();
    Cam = GetComponent<Camera>();
}

void UICameraCanvas::ZORStart() {
    canvas = GetComponent<Canvas>();
    if (!canvas)
        return;
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    // Needs a UICameraObject that has already awoken, since its instance is used unchecked.
    canvas->SetCamera(UICameraObject::Instance()->Cam);
}

void DontDestroyOnLoadMono::Awake() {
    Scenes::Keep(GetObject());
}

} // namespace fh
