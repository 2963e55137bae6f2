/*
 * Turns a press or drag along a track into a value, and a value into the anchors of a fill and a
 * handle. Pointer input and changes of the range go through SetValue, which rounds, clamps,
 * redraws and then tells listeners if the stored value differs. Loading takes the quiet path, so
 * an authored value is brought into range without a report.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/EventSystem.h"

namespace fh {

namespace {

const RegisterType<Slider, Selectable> kSlider("Slider");

// Sets one axis only; the anchors across the track keep their authored values.
void SpanAnchors(RectTransform& rect, int axis, float from, float to) {
    Vec2 min = rect.GetAnchorMin();
    Vec2 max = rect.GetAnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect.SetAnchors(min, max);
}

} // namespace

void Slider::Describe(Type<Slider>& type) {
    type.Field("value", &Slider::_value);
    type.Field("min", &Slider::_minValue);
    type.Field("max", &Slider::_maxValue);
    type.Field("wholeNumbers", &Slider::_wholeNumbers);
    type.Field("direction", &Slider::_direction);
    type.Field("fill", &Slider::_fill);
    type.Field("handle", &Slider::_handle);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after rounding and clamping: with whole numbers, going from 2 to 2.4 stores 2 again
    // and reports nothing.
    if (_value != before)
        onValueChanged.Invoke(float{_value});
}

// If the maximum lies below the minimum, the minimum wins: a range of 5 to 3 turns 7 into 5.
void Slider::SetValueWithoutNotify(float value) {
    if (_wholeNumbers)
        value = std::round(value);
    // Written so that NaN becomes the minimum.
    _value = value > _minValue ? std::min(value, std::max(_minValue, _maxValue)) : _minValue;
    ShowValue();
}

float Slider::GetNormalizedValue() const {
    return _maxValue > _minValue ? Clamp01((_value - _minValue) / (_maxValue - _minValue)) : 1;
}

// Goes through SetValue even when the value still fits, because its share of the new range, and so
// the picture, changes.
void Slider::SetMinValue(float minValue) {
    _minValue = minValue;
    SetValue(_value);
}

void Slider::SetMaxValue(float maxValue) {
    _maxValue = maxValue;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

void Slider::OnLoaded() {
    Selectable::OnLoaded();
    SetValueWithoutNotify(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<RectTransform> part = _handle ? _handle : _fill;
    if (!part || !CanInteract())
        return;
    // The parent is the track, since the part's anchors are fractions of it.
    const RectTransform& track = part->GetParent()->GetRectTransform();
    const Rect span = track.GetRect();
    // On a track from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    const float share = Clamp01(((EventSystem::ToLocal(track, event.position) - span.min) / span.Size())[Axis()]);
    SetValue(std::lerp(_minValue, _maxValue, IsReversed() ? 1 - share : share));
}

int Slider::Axis() const {
    return _direction == SliderDirection::LeftToRight || _direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::IsReversed() const {
    return _direction == SliderDirection::RightToLeft || _direction == SliderDirection::TopToBottom;
}

void Slider::ShowValue() {
    const float share = GetNormalizedValue();
    // Right to left at a share of 0.25, the end is 0.75 and the fill spans 0.75 to 1. The handle
    // gets both anchors at the end, so it moves without stretching.
    const float end = IsReversed() ? 1 - share : share;
    if (_fill) {
        SpanAnchors(*_fill, Axis(), IsReversed() ? end : 0, IsReversed() ? 1 : end);
        // A fill may have a size of its own, to keep its ends round; that must not show as progress.
        _fill->SetActive(share > 0);
    }
    if (_handle)
        SpanAnchors(*_handle, Axis(), end, end);
}

} // namespace fh
