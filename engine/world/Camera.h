#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/world/WorldBatch.h"

#include <vector>

namespace fh {

/// A half-line in the world.
struct CameraRay {
    Vec3 origin{0};
    Vec3 direction = kForward;
};

/// Looks along its object's forward. The main camera fills the screen; any other is seen through a `CameraView`.
/// Screen points are pixels from the lower-left corner.
class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);

    /// The first enabled camera tagged "MainCamera", or none.
    static Ref<Camera> Main();

    /// Its share of the screen, in fractions.
    Rect GetViewport() const { return _viewport; }
    void SetViewport(Rect viewport) { _viewport = viewport; }
    Rect GetPixelRect() const;
    float GetNearClip() const { return _nearClip; }
    float GetFarClip() const { return _farClip; }
    void SetFarClip(float distance) { _farClip = distance; }
    /// From the left of the picture to its right, in degrees.
    float GetFieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    Vec2 GetLensShift() const { return _lensShift; }
    void SetLensShift(Vec2 shift) { _lensShift = shift; }
    /// That of the `Lighting` it sees, or else its own.
    Color GetBackground() const;
    void SetBackground(Color color) { _background = color; }
    bool Sees(int layer) const;
    bool SeesAnything() const { return !_layers.empty() && _farClip > _nearClip; }

    /// Moves the picture without moving the object, for shakes.
    void SetJolt(Vec3 offset) { _jolt = offset; }

    /// From the world to a space with x right, y up and z ahead.
    Mat4 View() const;
    /// What it sees at a distance of 1.
    Rect Window(float aspect) const;
    Mat4 Projection(float aspect) const;
    /// For the shape of its viewport.
    Mat4 ViewProjection() const;
    /// z is the distance ahead of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    CameraRay ScreenPointToRay(Vec2 point) const;

private:
    float Aspect() const;

    float _fieldOfView = 24;
    float _nearClip = 0.3f;
    float _farClip = 500;
    /// Where the point straight ahead appears, from -1 to 1 across the picture.
    Vec2 _lensShift{0};
    Color _background{0, 0, 0, 0};
    std::vector<int> _layers{0};
    Rect _viewport{{0, 0}, {1, 1}};
    Vec3 _jolt{0};
};

/// Colours the light and the backdrop for the cameras that see its layer. The one enabled last holds.
class Lighting : public Component {
public:
    static void Describe(Type<Lighting>& type);

    /// Null when there is none.
    static const Lighting* For(const Camera& camera);

    void OnEnable() override;
    void OnDisable() override;

    /// See `Sunlight`.
    Color sun = Sunlight{}.sun;
    Color shade = Sunlight{}.shade;
    /// Replaces the camera's unless it is transparent.
    Color background{0, 0, 0, 0};
};

} // namespace fh
