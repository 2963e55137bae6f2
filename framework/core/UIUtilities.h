/*
 * Declares helpers that add, place and configure interface components, and the anchor presets they
 * use. A typical path is AddChild for a new rectangle, SetAnchor and then the size or offset
 * setters to place it, and an Add function to give it a component. Setters return the reference
 * they were given, so nested calls do their work from the inside out.
 */
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace fh {

// The order is part of the meaning: SetAnchor takes value / 4 as the row and value % 4 as the
// column, so a preset added or moved here shifts the anchors of those after it. BottomLeft is 8:
// row 2, column 0.
enum class AnchorPreset {
    TopLeft,
    TopCenter,
    TopRight,
    TopStretch,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    MiddleStretch,
    BottomLeft,
    BottomCenter,
    BottomRight,
    BottomStretch,
    StretchLeft,
    StretchCenter,
    StretchRight,
    StretchFull
};

/// Places rectangles and builds simple controls from code, for tools. Each setter returns what it was given.
namespace UIUtilities {

/// Throws `std::out_of_range` for a value that is no preset.
RectTransform& SetAnchor(RectTransform& r, AnchorPreset anchorPreset);
// Offsets are measured from the anchors, so set the anchors first.
RectTransform& SetOffset(RectTransform& r, Vec2 offsetMin, Vec2 offsetMax);
RectTransform& SetOffsetMin(RectTransform& r, Vec2 offset);
RectTransform& SetOffsetMax(RectTransform& r, Vec2 offset);
RectTransform& SetOffsetMinX(RectTransform& r, float value);
RectTransform& SetOffsetMinY(RectTransform& r, float value);
RectTransform& SetOffsetMaxX(RectTransform& r, float value);
RectTransform& SetOffsetMaxY(RectTransform& r, float value);
RectTransform& SetPivot(RectTransform& r, Vec2 pivot);
// A difference from the span between the anchors, and a plain size only where the anchors meet: on
// a stretched axis -10 means 10 less than the parent.
RectTransform& SetSize(RectTransform& r, Vec2 sizeDelta);
RectTransform& SetAnchoredPosition(RectTransform& r, Vec2 position);
RectTransform& SetAnchoredPositionX(RectTransform& r, float x);
RectTransform& SetAnchoredPositionY(RectTransform& r, float y);
/// Of the image on the same object.
RectTransform& SetColor(RectTransform& r, Color color);

// An `element` is any component of the object in question, its rectangle included.
RectTransform& AddChild(const Component& element, std::string name);
RectTransform& GetRectTransform(const Component& element);
Ref<RectTransform> ParentRect(const RectTransform& r);
Ref<Canvas> GetParentCanvas(const GameObject& object);

// AddButton and the similar functions below do not look for an existing component, so each call
// asks the object for a new one.
Button& AddButton(const Component& element);
Button& ClearOnClick(Button& button);
// Replaces the earlier listeners by default; pass false to keep them.
Button& AddOnClick(Button& button, std::function<void()> action, bool clear = true);
Button& AddScale(Button& button);

Image& AddImage(const Component& element);
Image& SetColor(Image& image, Color color);
Image& SetSprite(Image& image, Ref<Sprite> sprite);
Image& SetPreserveAspect(Image& image, bool preserve);
Image& SetRaycastTarget(Image& image, bool target);

ScrollView& AddScrollRect(RectTransform& r);
ScrollView& SetHorizontal(ScrollView& scroll, bool allowed);
ScrollView& SetVertical(ScrollView& scroll, bool allowed);
ScrollView& AddMask(ScrollView& scroll);
ScrollView& AddImage(ScrollView& scroll, Color color);

Label& AddText(RectTransform& r);
Label& SetText(Label& label, std::string text);
Label& SetColor(Label& label, Color color);
Label& SetAlignment(Label& label, TextAlign alignment);
/// Taken down to a whole number.
Label& SetFontSize(Label& label, float size);

GridLayoutGroup& AddGridLayoutGroup(RectTransform& r);
GridLayoutGroup& SetContraint(GridLayoutGroup& grid, GridConstraint constraint, int count);
GridLayoutGroup& SetCellSize(GridLayoutGroup& grid, float x, float y);
GridLayoutGroup& SetSpacing(GridLayoutGroup& grid, float x, float y);
HorizontalLayoutGroup& AddHorizontalLayoutGroup(RectTransform& r);
HorizontalLayoutGroup& SetSpacing(HorizontalLayoutGroup& group, float x);

// Returns the group as its own type, so a chain can go on with setters that only a grid or a row
// has. The parameters run left, right, top, bottom, but the group takes left, top, right, bottom:
// 1, 2, 3, 4 is passed on as {1, 3, 2, 4}.
template <std::derived_from<LayoutGroup> Group>
Group& SetPadding(Group& group, float left, float right, float top, float bottom) {
    group.SetPadding({left, top, right, bottom});
    return group;
}

template <std::derived_from<LayoutGroup> Group>
Group& SetPadding(Group& group, float all) {
    return SetPadding(group, all, all, all, all);
}

template <std::derived_from<LayoutGroup> Group>
Group& SetChildAlignment(Group& group, ChildAlignment alignment) {
    group.SetChildAlignment(alignment);
    return group;
}

LayoutElement& AddLayoutElement(const Component& element);
// Leaves the minimum height as it is.
LayoutElement& SetMinWidth(LayoutElement& element, float x);
LayoutElement& SetMinSize(LayoutElement& element, float x, float y);

InputField& AddInputField(const Component& element);
InputField& SetTransition(InputField& field, Transition transition);
InputField& SetContentType(InputField& field, InputContentType contentType);
InputField& SetKeyboardType(InputField& field, KeyboardType keyboardType);
InputField& AddImage(InputField& field);
/// Makes `action` the only listener to its value.
InputField& SetEvent(InputField& field, std::function<void(const std::string&)> action);
/// Gives the field its label.
Label& AddText(InputField& field, std::string defaultText);

// Adds the dropdown to the object of `r` itself and its parts as children below it. The font size
// serves both the caption and the item label. No options are added here.
Dropdown& AddDropdown(RectTransform& r, float fontSize, float dropDownAreaSize, float itemSize);

} // namespace UIUtilities

} // namespace fh
