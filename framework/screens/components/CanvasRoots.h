#pragma once

#include "engine/ui/Graphic.h"
#include "framework/core/Singleton.h"

namespace fh {

class Camera;
class Canvas;

/// Marks the canvas at the root of the interface.
class RootUICanvas : public Component {
public:
    /// The one that woke last, or else the first in the loaded scenes.
    static Ref<RootUICanvas> Instance();

    void Awake() override;
};

/// Narrows its camera to a centred column on a screen that is wider than the game. It looks once, at the start.
class FixedUICameraViewport : public Component {
public:
    static void Describe(Type<FixedUICameraViewport>& type);

    void Awake() override;
    void Start() override;

private:
    Ref<Camera> cam;
    /// Shown when the column leaves much of the screen bare.
    Ref<GameObject> cover;
    float targetAspectRatio = 0.5625f;
    int lastWidth = 0;
    int lastHeight = 0;
};

/// An overlay that outlives scenes and can be switched from anywhere.
class GodCanvas : public Singleton<GodCanvas> {
public:
    static void Describe(Type<GodCanvas>& type);

    void SetActive(bool active) { godObject->SetActive(active); }

private:
    Ref<GameObject> godObject;
};

/// Holds the camera that canvases can be bound to.
class UICameraObject : public Singleton<UICameraObject> {
public:
    void ZORAwake() override;

    Ref<Camera> Cam;
};

/// Binds its canvas to the interface camera.
class UICameraCanvas : public ZORBehaviour {
public:
    void ZORStart() override;

private:
    Ref<Canvas> canvas;
};

/// Draws nothing and still takes touches.
class NoneDrawingGraphic : public Graphic {};

/// Lets its object outlive scene loads.
class DontDestroyOnLoadMono : public Component {
public:
    void Awake() override;
};

} // namespace fh
