#pragma once

#include "engine/core/Math.h"

namespace fh {

class RectTransform;
class Toggle;

namespace VectorExtensions {

bool AboutEquals(float a, float b);
bool AboutEquals(Quat a, Quat b);
bool AboutEquals(Color a, Color b);

template <int Length>
bool AboutEquals(glm::vec<Length, float> a, glm::vec<Length, float> b) {
    for (int axis = 0; axis < Length; ++axis) {
        if (!AboutEquals(a[axis], b[axis]))
            return false;
    }
    return true;
}

template <int Length>
float SquaredDistanceTo(glm::vec<Length, float> a, glm::vec<Length, float> b) {
    return glm::dot(b - a, b - a);
}

} // namespace VectorExtensions

/// Each returns a new rectangle. Here x and y are its minimum, and the top is the side that y names.
namespace RectExtensions {

Rect BufferRect(Rect rect, float leftBuffer = 0, float rightBuffer = 0, float topBuffer = 0, float botBuffer = 0);
Rect SetX(Rect rect, float x);
Rect SetY(Rect rect, float y);
Rect SetWidth(Rect rect, float width);
Rect SetHeight(Rect rect, float height);
Rect SetWidthIfLarger(Rect rect, float width);
Rect SetHeightIfLarger(Rect rect, float height);
Rect LeftHalf(Rect rect);
Rect RightHalf(Rect rect);

} // namespace RectExtensions

namespace RectTransformExtensions {

void SetAnchoredPositionX(RectTransform& rect, float x);
void SetAnchoredPositionY(RectTransform& rect, float y);
void SetAnchoredPositionZ(RectTransform& rect, float z);
void TranslateAnchoredPositionZ(RectTransform& rect, float z);
// These change the size delta.
void SetWidth(RectTransform& rect, float x);
void SetHeight(RectTransform& rect, float y);

} // namespace RectTransformExtensions

namespace ToggleExtensions {

void SetIsOn(Toggle& toggle, bool isOn, bool invokeCallbacks);

} // namespace ToggleExtensions

} // namespace fh
