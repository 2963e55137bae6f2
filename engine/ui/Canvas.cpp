/*
 * Keeps the list of enabled canvases and holds each root screen canvas to the size of the screen.
 * The fit is made on enabling, on a change of render mode and on a resize of the screen, and every
 * path goes through `FitToScreen`, which decides afresh whether this canvas is to be fitted.
 * World-space and nested canvases keep their own rectangles.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Reset.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"

namespace fh {

namespace {

const RegisterType<Canvas, Component> kCanvas("Canvas");
const RegisterType<CanvasGroup, Component> kCanvasGroup("CanvasGroup");
const RegisterType<RectMask, Component> kRectMask("RectMask");

std::vector<Canvas*> activeCanvases;

const OnReset kReset([] { activeCanvases.clear(); });

} // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("renderMode", &Canvas::_renderMode);
    type.Field("sortingOrder", &Canvas::_sortingOrder);
    type.Field("camera", &Canvas::_camera);
}

const std::vector<Canvas*>& Canvas::Active() {
    return activeCanvases;
}

void Canvas::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    FitToScreen();
}

// Starts at the parent, so that this canvas does not find itself.
bool Canvas::IsRoot() const {
    const Ref<Transform> parent = GetTransform().GetParent();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

// Without a main camera the answer is the middle of the canvas.
Vec2 Canvas::WorldToCanvas(Vec3 worldPoint) {
    const Ref<Camera> camera = Camera::Main();
    return camera ? Screen::ToCanvas(Vec2(camera->WorldToScreen(worldPoint))) : Screen::CanvasSize() / 2.0f;
}

void Canvas::Awake() {
    if (_renderMode != RenderMode::WorldSpace)
        Screen::Resized().Add(this, [this] { FitToScreen(); });
}

void Canvas::OnEnable() {
    activeCanvases.push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(activeCanvases, this);
}

// The mode is tested here too, since a canvas may turn to world space after it began to listen for
// resizes.
void Canvas::FitToScreen() {
    RectTransform* rect = GetTransform().AsRect();
    if (!rect || _renderMode == RenderMode::WorldSpace || !IsRoot())
        return;
    rect->SetAnchors(Vec2(0), Vec2(0));
    rect->SetPivot(Vec2(0.5f));
    rect->SetSizeDelta(Screen::CanvasSize());
    // Puts the lower left corner at the origin: a canvas of 1000 by 600 is centred at (500, 300)
    // and spans 0 to 1000 and 0 to 600.
    rect->SetPosition(Vec3(Screen::CanvasSize() / 2.0f, 0));
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::_alpha);
    type.Field("interactable", &CanvasGroup::_interactable);
    type.Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

} // namespace fh
