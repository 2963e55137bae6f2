/*
 * Works out an interface object's rectangle from its anchors, pivot, anchored position and size
 * delta. Sizes and anchor points are not stored but computed from the parent's rectangle on each
 * call, which can climb through several stretched ancestors. The plain setters write through
 * `Change`, which invalidates only when a value differs.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace fh {
namespace {

const RegisterType<RectTransform, Transform> kRectTransform("RectTransform");

} // namespace

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::_anchorMin);
    type.Field("anchorMax", &RectTransform::_anchorMax);
    type.Field("pivot", &RectTransform::_pivot);
    type.Field("anchoredPosition", &RectTransform::_anchoredPosition);
    type.Field("sizeDelta", &RectTransform::_sizeDelta);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Change(_anchorMin, min);
    Change(_anchorMax, max);
}

void RectTransform::SetPivot(Vec2 pivot) {
    Change(_pivot, pivot);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Change(_anchoredPosition, position);
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    Change(_sizeDelta, delta);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first, as the position is computed from the new delta. Offsets (10, 10) and
    // (-10, -10) with a centred pivot give a delta of (-20, -20) and a position of (0, 0).
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

Vec2 RectTransform::GetSize() const {
    // Anchors that meet span nothing, so the parent need not be asked.
    if (_anchorMin == _anchorMax)
        return _sizeDelta;
    // In a parent 800 wide, anchors 0 and 1 with a delta of -20 give a width of 780.
    return ParentRect().Size() * (_anchorMax - _anchorMin) + _sizeDelta;
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - ParentRect().Size() * (_anchorMax - _anchorMin));
}

Rect RectTransform::GetRect() const {
    const Vec2 size = GetSize();
    // A size of (100, 40) with pivot (0.5, 0) runs from (-50, 0) to (50, 40).
    return {-size * _pivot, size * (1.0f - _pivot)};
}

Rect RectTransform::GetWorldRect() const {
    const Rect local = GetRect();
    const Vec2 first(TransformPoint(Vec3(local.min, 0)));
    Rect box{first, first};
    // All four corners count, since under rotation any of them can be the outermost.
    for (const Vec2 corner : {local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec2 point(TransformPoint(Vec3(corner, 0)));
        box = {glm::min(box.min, point), glm::max(box.max, point)};
    }
    return box;
}

Vec3 RectTransform::GetLocalPosition() const {
    return {AnchorPoint() + _anchoredPosition, _position.z};
}

void RectTransform::SetLocalPosition(Vec3 position) {
    // The inverse of `GetLocalPosition`: x and y live in the anchored position, and the base is
    // given only z.
    _anchoredPosition = Vec2(position) - AnchorPoint();
    Transform::SetLocalPosition({0, 0, position.z});
}

Rect RectTransform::ParentRect() const {
    const Ref<Transform> parent = GetParent();
    const RectTransform* rect = parent ? parent->AsRect() : nullptr;
    return rect ? rect->GetRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot picks the point between the anchors: in a parent from -400 to 400, anchors 0 and 1
    // with pivot 0.25 give -200.
    return parent.min + parent.Size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void RectTransform::Change(Vec2& field, Vec2 value) {
    if (field == value)
        return;
    field = value;
    Invalidate();
}

} // namespace fh
