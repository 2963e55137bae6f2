#pragma once

#include "engine/scene/GameObject.h"

namespace fh {

class Painter;

/// Something that a canvas draws in its object's rectangle, and that the pointer can hit.
/// By itself it draws nothing, which makes it an invisible blocker or touch area.
class Graphic : public Component {
public:
    Graphic() = default;

    static void Describe(Type<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float GetAlpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// Multiplies all it draws. Controls show their state with it, and leave the colour to the game.
    Color GetTint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    bool IsGreyscale() const { return _greyscale; }
    void SetGreyscale(bool greyscale) { _greyscale = greyscale; }
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// Whether a canvas point lies in its rectangle, masks aside.
    bool Contains(Vec2 canvasPoint) const;

    /// Draws it in its own space. The painter already applies the tint, greyscale, group alpha and masks, but not the
    /// colour. Called only while a frame is drawn, possibly more than once, and must not change the scene.
    virtual void Paint(Painter& /*painter*/) const {}

protected:
    /// For graphics that let the pointer through unless told otherwise.
    explicit Graphic(bool raycastTarget) : _raycastTarget(raycastTarget) {}

private:
    Color _color;
    Color _tint;
    bool _greyscale = false;
    bool _raycastTarget = true;
};

} // namespace fh
