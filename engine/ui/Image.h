#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace fh {

/// Which part of an image its fill amount shows: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { None, Horizontal, Vertical, Radial };
constexpr std::string_view EnumNames(FillMethod) {
    return "None Horizontal Vertical Radial";
}

/// Shows a sprite, or without one a rounded box of its own style.
class Image : public Graphic, public BoxStyle {
public:
    static void Describe(Type<Image>& type);

    Ref<Sprite> GetSprite() const { return _sprite; }
    /// An image that is given no sprite this way shows nothing until it gets one.
    void SetSprite(Ref<Sprite> sprite);
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    float GetFillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Paint(Painter& painter) const override;

    /// The box it draws, or none for a picture or nothing.
    const BoxStyle* ShownBox() const;
    /// Where it draws, in its own rectangle's units.
    Rect ShownRect() const;
    /// An additive image brightens what is behind it and hides nothing.
    bool IsAdditive() const { return _additive; }

private:
    void PaintWhole(Painter& painter, const Rect& rect) const;
    void PaintStraightFill(Painter& painter, const Rect& rect) const;
    void PaintRadialFill(Painter& painter, const Rect& rect) const;

    Ref<Sprite> _sprite;
    /// Whether it is a box while it has no sprite.
    bool _box = true;
    bool _preserveAspect = true;
    /// Above 0, this many units at each edge of the sprite keep their size while the middle stretches.
    float _slice = 0;
    bool _additive = false;
    FillMethod _fillMethod = FillMethod::None;
    float _fillAmount = 1;
    /// Fills from the right, from the top, or anticlockwise.
    bool _fillReversed = false;
};

} // namespace fh
