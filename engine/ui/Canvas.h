#pragma once

#include "engine/scene/GameObject.h"

namespace fh {

class Camera;

/// Both screen modes lay out and draw alike, over the world.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
constexpr std::string_view EnumNames(RenderMode) {
    return "ScreenSpaceOverlay ScreenSpaceCamera WorldSpace";
}

/// The root of a tree of graphics. On the screen it keeps its rectangle at the size of `Screen::CanvasSize`; in the
/// world it faces the main camera, at its own position and scale. Inside another canvas it only gives its branch a
/// sorting order of its own. Higher orders are drawn later, and a disabled canvas hides its branch.
class Canvas : public Component {
public:
    static void Describe(Type<Canvas>& type);

    /// The active and enabled canvases, in the order they became so.
    static const std::vector<Canvas*>& Active();

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    Ref<Camera> GetCamera() const { return _camera; }
    void SetCamera(Ref<Camera> camera) { _camera = camera; }

    /// Whether there is no other canvas above it.
    bool IsRoot() const;

    /// Where a point of the 3D world appears on a screen canvas, seen by the main camera.
    static Vec2 WorldToCanvas(Vec3 worldPoint);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitToScreen();

    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    int _sortingOrder = 0;
    Ref<Camera> _camera;
};

/// Fades a branch of the interface, or shuts it off from the pointer. Nested groups combine.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    float GetAlpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

/// Cuts what its children draw, and where they can be hit, to its own rectangle.
class RectMask : public Component {};

} // namespace fh
