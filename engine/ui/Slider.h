#pragma once

#include "engine/ui/Selectable.h"

namespace fh {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
constexpr std::string_view EnumNames(SliderDirection) {
    return "LeftToRight RightToLeft BottomToTop TopToBottom";
}

/// A value within a range, shown by the length of a fill. One that is not interactable is a progress bar.
class Slider : public Selectable, public IDragHandler {
public:
    static void Describe(Type<Slider>& type);

    Slider() { SetTransition(Transition::None); }

    float GetValue() const { return _value; }
    /// Clamps to the range, and reports only a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// From 0 to 1. A range of no length counts as full: there is nothing left to gain.
    float GetNormalizedValue() const;

    // Narrowing the range clamps the value.
    float GetMinValue() const { return _minValue; }
    void SetMinValue(float minValue);
    float GetMaxValue() const { return _maxValue; }
    void SetMaxValue(float maxValue);
    void SetWholeNumbers(bool whole);

    void OnLoaded() override;
    bool TakesPresses() const override { return IsInteractable(); }
    bool TakesDrag(Vec2) const override { return CanInteract(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Signal<float> onValueChanged;

private:
    int Axis() const;
    bool IsReversed() const;
    void ShowValue();

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    /// Their anchors are moved within their parents.
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};

} // namespace fh
