/*
 * Compares floating-point values with a tolerance and makes small edits to rectangles, UI
 * transforms and toggles. The rectangle functions work on copies and build on each other, while
 * the transform functions change one axis and write the others back as read.
 */
#include "framework/core/utilities/GeometryExtensions.h"

#include "engine/ui/Toggle.h"

namespace fh {

namespace VectorExtensions {

// The tolerance grows with the larger magnitude: near 1000 it is about 0.001. Close to zero it is
// tiny, so 0 and 1e-7 differ. The least tolerance keeps 0 equal to 0, since the comparison is
// strict. NaN equals nothing.
bool AboutEquals(float a, float b) {
    constexpr float kRelativeTolerance = 1e-6f;
    constexpr float kLeastTolerance = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(b - a) < std::max(kRelativeTolerance * std::max(std::abs(a), std::abs(b)), kLeastTolerance);
}

// Compares component by component, so q and -q count as different although they describe the same
// rotation.
bool AboutEquals(Quat a, Quat b) {
    return AboutEquals(Vec4(a.x, a.y, a.z, a.w), Vec4(b.x, b.y, b.z, b.w));
}

bool AboutEquals(Color a, Color b) {
    return AboutEquals(Vec4(a.r, a.g, a.b, a.a), Vec4(b.r, b.g, b.b, b.a));
}

} // namespace VectorExtensions

namespace RectExtensions {

// Positive buffers shrink the rectangle and negative ones grow it. Nothing is clamped, so buffers
// wider than the rectangle put its maximum below its minimum.
Rect BufferRect(Rect rect, float leftBuffer, float rightBuffer, float topBuffer, float botBuffer) {
    return {rect.min + Vec2(leftBuffer, topBuffer), rect.max - Vec2(rightBuffer, botBuffer)};
}

// Moves the rectangle and keeps its width, whereas `SetWidth` keeps the minimum and moves the far
// side.
Rect SetX(Rect rect, float x) {
    return {{x, rect.min.y}, {x + rect.Size().x, rect.max.y}};
}

Rect SetY(Rect rect, float y) {
    return {{rect.min.x, y}, {rect.max.x, y + rect.Size().y}};
}

Rect SetWidth(Rect rect, float width) {
    return {rect.min, {rect.min.x + width, rect.max.y}};
}

Rect SetHeight(Rect rect, float height) {
    return {rect.min, {rect.max.x, rect.min.y + height}};
}

Rect SetWidthIfLarger(Rect rect, float width) {
    return SetWidth(rect, std::max(rect.Size().x, width));
}

Rect SetHeightIfLarger(Rect rect, float height) {
    return SetHeight(rect, std::max(rect.Size().y, height));
}

Rect LeftHalf(Rect rect) {
    return SetWidth(rect, rect.Size().x / 2);
}

Rect RightHalf(Rect rect) {
    // The centre is that of the uncut rectangle: for x from 0 to 100, the left half is 50 wide and
    // moves to 50, giving 50 to 100.
    return SetX(LeftHalf(rect), rect.Center().x);
}

} // namespace RectExtensions

namespace RectTransformExtensions {

void SetAnchoredPositionX(RectTransform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.GetAnchoredPosition().y});
}

void SetAnchoredPositionY(RectTransform& rect, float y) {
    rect.SetAnchoredPosition({rect.GetAnchoredPosition().x, y});
}

// The anchored position has only x and y, so depth is set through the local position, whose x and
// y are kept.
void SetAnchoredPositionZ(RectTransform& rect, float z) {
    rect.SetLocalPosition({Vec2(rect.GetLocalPosition()), z});
}

void TranslateAnchoredPositionZ(RectTransform& rect, float z) {
    SetAnchoredPositionZ(rect, rect.GetLocalPosition().z + z);
}

void SetWidth(RectTransform& rect, float x) {
    rect.SetSizeDelta({x, rect.GetSizeDelta().y});
}

void SetHeight(RectTransform& rect, float y) {
    rect.SetSizeDelta({rect.GetSizeDelta().x, y});
}

} // namespace RectTransformExtensions

void ToggleExtensions::SetIsOn(Toggle& toggle, bool isOn, bool invokeCallbacks) {
    if (invokeCallbacks)
        toggle.SetIsOn(isOn);
    else
        toggle.SetIsOnWithoutNotify(isOn);
}

} // namespace fh
