/*
 * Draws a picture, a rounded box or nothing, whole or cut down to the fill amount. Paint takes the
 * rectangle from ShownRect and picks a fill; both fills set their half-planes on the painter first
 * and then draw through PaintWhole, which asks ShownBox whether a box or the sprite is due.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Painter.h"

#include <numbers>

namespace fh {

namespace {

const RegisterType<Image, Graphic> kImage("Image");

/// The half of the plane that lies clockwise of a hand at that share of a turn from the top.
HalfPlane ClockwiseOf(Vec2 center, float turns) {
    // At 0 turns the normal is (1, 0), which keeps the right half; at 0.25 it is (0, -1), which
    // keeps the lower half.
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vec2 normal(std::cos(angle), -std::sin(angle));
    return {normal, glm::dot(normal, center)};
}

} // namespace

void Image::Describe(Type<Image>& type) {
    DescribeBox(type);
    type.Field("sprite", &Image::_sprite);
    type.Field("box", &Image::_box);
    type.Field("preserveAspect", &Image::_preserveAspect);
    type.Field("slice", &Image::_slice);
    type.Field("additive", &Image::_additive);
    type.Field("fillMethod", &Image::_fillMethod);
    type.Field("fillAmount", &Image::_fillAmount);
    type.Field("fillReversed", &Image::_fillReversed);
}

void Image::SetSprite(Ref<Sprite> sprite) {
    _sprite = sprite;
    _box = false;
}

void Image::Paint(Painter& painter) const {
    const Rect rect = ShownRect();
    // Describe registers the field itself, past the clamp in SetFillAmount, so amounts outside 0
    // to 1 are settled here and the fills get only what lies between.
    if (_fillMethod == FillMethod::None || _fillAmount >= 1)
        PaintWhole(painter, rect);
    else if (_fillAmount <= 0)
        return;
    else if (_fillMethod == FillMethod::Radial)
        PaintRadialFill(painter, rect);
    else
        PaintStraightFill(painter, rect);
}

void Image::PaintWhole(Painter& painter, const Rect& rect) const {
    if (const BoxStyle* box = ShownBox())
        painter.DrawBox(rect, *box, GetColor());
    else if (_sprite)
        painter.DrawSprite(rect, *_sprite, {.color = GetColor(), .additive = _additive, .slice = _slice});
}

void Image::PaintStraightFill(Painter& painter, const Rect& rect) const {
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    const auto firstPart = [&](float length) {
        Rect part = rect;
        if (_fillReversed)
            part.min[axis] = rect.max[axis] - length;
        else
            part.max[axis] = rect.min[axis] + length;
        return part;
    };
    const float length = rect.Size()[axis] * _fillAmount;

    // A picture is cut. A bar is shortened, and cut only when too little is left for its rounded ends.
    float drawnLength = rect.Size()[axis];
    // With radius 20 in a 100 by 30 rectangle the ends need min(40, 100, 30) = 30. Filled to 0.5,
    // the bar is 50 long and uncut; at 0.1 it is drawn 30 long and cut to 10.
    if (const BoxStyle* box = ShownBox())
        drawnLength = std::max(length, std::min({2 * box->radius, rect.Size().x, rect.Size().y}));
    if (drawnLength > length) {
        const Rect filled = firstPart(length);
        Vec2 along(0);
        along[axis] = 1;
        painter.SetCuts(std::array{HalfPlane{along, filled.min[axis]}, HalfPlane{-along, -filled.max[axis]}});
    }
    PaintWhole(painter, firstPart(drawnLength));
}

void Image::PaintRadialFill(Painter& painter, const Rect& rect) const {
    // Two half-planes bound at most half a turn.
    constexpr float kHalfTurn = 0.5f;
    const float start = _fillReversed ? 1 - _fillAmount : 0;
    // An amount of 0.75 takes two passes: 0 to 0.5 shows the right half, 0.5 to 0.75 the lower
    // left quarter. Reversed, the sweep runs from 0.25 round to the top.
    for (float swept = 0; swept < _fillAmount; swept += kHalfTurn) {
        const float end = start + std::min(swept + kHalfTurn, _fillAmount);
        painter.SetCuts(
            std::array{ClockwiseOf(rect.Center(), start + swept), ClockwiseOf(rect.Center(), end + kHalfTurn)});
        PaintWhole(painter, rect);
    }
}

const BoxStyle* Image::ShownBox() const {
    if (_sprite)
        return _sprite->GetShape() ? &*_sprite->GetShape() : nullptr;
    return _box ? this : nullptr;
}

Rect Image::ShownRect() const {
    const Rect rect = GetRectTransform().GetRect();
    if (!_sprite || _sprite->GetShape() || !_preserveAspect || _slice > 0)
        return rect;
    // A 200 by 100 sprite in a 100 by 100 rectangle has room (0.5, 1), so it is shown 100 by 50,
    // centred.
    const Vec2 room = rect.Size() / _sprite->GetSize();
    const Vec2 half = _sprite->GetSize() * std::min(room.x, room.y) / 2.0f;
    return {rect.Center() - half, rect.Center() + half};
}

} // namespace fh
