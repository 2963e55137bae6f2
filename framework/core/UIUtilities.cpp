/*
 * Builds interface objects from code through small helpers that mostly configure one component and
 * hand it back, so that calls can be nested. Helpers that add a component go through one template,
 * which works on the object that owns the given component. The private helpers join these steps
 * into placed rectangles and inset texts, and AddDropdown puts them together into a whole control.
 * Nothing is stored here beyond constants; the results live in the scene objects.
 */
#include "framework/core/UIUtilities.h"

#include "engine/ui/Toggle.h"
#include "framework/screens/components/ButtonFeedback.h"
#include "framework/screens/components/CanvasRoots.h"

namespace fh::UIUtilities {
namespace {

// Taken twice from the width and used once as a shift: a text is 10 units narrower than its parent
// and is moved 5 along x.
constexpr float kTextInset = 5;
// Shifts the dropdown's viewport along x; the size of the viewport stays that of the list.
constexpr float kListInset = 10;
constexpr Color kBlack{0, 0, 0, 1};
// The middle of the upper edge, as y grows upward. With this pivot a rectangle keeps its top in
// place and grows downward when its height changes.
constexpr Vec2 kTopEdge{0.5f, 1};

// Takes any component as a handle to its object, so a rectangle, a button or a field serves
// equally well.
template <class T>
T& Add(const Component& element) {
    return *element.GetObject().AddComponent<T>();
}

// Anchors are set before the size, because a sizeDelta is counted from them: on a stretched axis 0
// means the full span of the parent, on a fixed one it is the size itself.
RectTransform& AddPlaced(const Component& parent, std::string name, AnchorPreset anchor, Vec2 sizeDelta) {
    return SetSize(SetAnchor(AddChild(parent, std::move(name)), anchor), sizeDelta);
}

Label& AddInsetText(const Component& parent, std::string name) {
    RectTransform& rect = AddPlaced(parent, std::move(name), AnchorPreset::StretchFull, {-2 * kTextInset, 0});
    return AddText(SetAnchoredPositionX(rect, kTextInset));
}

// Shared by the caption and the list item, so that both texts look the same.
Label& AddOptionText(const Component& parent, std::string name, float fontSize) {
    return SetAlignment(SetFontSize(SetColor(AddInsetText(parent, std::move(name)), kBlack), fontSize),
                        TextAlign::Left);
}

} // namespace

RectTransform& SetAnchor(RectTransform& r, AnchorPreset anchorPreset) {
    // The presets run row by row; each entry is a minimum and a maximum.
    constexpr std::array<Vec2, 4> kColumns{{{0, 0}, {0.5f, 0.5f}, {1, 1}, {0, 1}}};
    // Starts at 1 because the first row of presets is the top one and y grows upward.
    constexpr std::array<Vec2, 4> kRows{{{1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 1}}};
    const auto index = static_cast<std::size_t>(anchorPreset);
    // There are 4 x 4 = 16 valid values. A negative one turns into a huge unsigned index, so this
    // one comparison catches it too.
    if (index >= kColumns.size() * kRows.size())
        throw std::out_of_range(fmt::format("anchorPreset: {}", static_cast<int>(anchorPreset)));
    // The column is the remainder and the row the quotient. MiddleRight is 6: 6 % 4 = 2 gives x
    // {1, 1} and 6 / 4 = 1 gives y {0.5, 0.5}. TopStretch is 3: x {0, 1} and y {1, 1}, a strip
    // along the top.
    const Vec2 x = kColumns[index % kColumns.size()];
    const Vec2 y = kRows[index / kColumns.size()];
    // Turns the two per-axis pairs into a minimum corner and a maximum corner.
    r.SetAnchors({x[0], y[0]}, {x[1], y[1]});
    return r;
}

RectTransform& SetOffset(RectTransform& r, Vec2 offsetMin, Vec2 offsetMax) {
    r.SetOffsets(offsetMin, offsetMax);
    return r;
}

// The rectangle takes both offsets together, so the current maximum is read back and passed on
// unchanged.
RectTransform& SetOffsetMin(RectTransform& r, Vec2 offset) {
    return SetOffset(r, offset, r.GetOffsetMax());
}

RectTransform& SetOffsetMax(RectTransform& r, Vec2 offset) {
    return SetOffset(r, r.GetOffsetMin(), offset);
}

// Goes through SetOffsetMin with the present y, so the other three edges keep their offsets.
RectTransform& SetOffsetMinX(RectTransform& r, float value) {
    return SetOffsetMin(r, {value, r.GetOffsetMin().y});
}

RectTransform& SetOffsetMinY(RectTransform& r, float value) {
    return SetOffsetMin(r, {r.GetOffsetMin().x, value});
}

RectTransform& SetOffsetMaxX(RectTransform& r, float value) {
    return SetOffsetMax(r, {value, r.GetOffsetMax().y});
}

RectTransform& SetOffsetMaxY(RectTransform& r, float value) {
    return SetOffsetMax(r, {r.GetOffsetMax().x, value});
}

RectTransform& SetPivot(RectTransform& r, Vec2 pivot) {
    r.SetPivot(pivot);
    return r;
}

RectTransform& SetSize(RectTransform& r, Vec2 sizeDelta) {
    r.SetSizeDelta(sizeDelta);
    return r;
}

RectTransform& SetAnchoredPosition(RectTransform& r, Vec2 position) {
    r.SetAnchoredPosition(position);
    return r;
}

// Keeps the current y, so the two axes can be set in either order.
RectTransform& SetAnchoredPositionX(RectTransform& r, float x) {
    return SetAnchoredPosition(r, {x, r.GetAnchoredPosition().y});
}

RectTransform& SetAnchoredPositionY(RectTransform& r, float y) {
    return SetAnchoredPosition(r, {r.GetAnchoredPosition().x, y});
}

// The object must already have an Image, as the result of the lookup is dereferenced directly.
RectTransform& SetColor(RectTransform& r, Color color) {
    r.GetComponent<Image>()->SetColor(color);
    return r;
}

// The parent is passed at creation, so the child is in the tree before a caller starts to place
// it.
RectTransform& AddChild(const Component& element, std::string name) {
    return GameObject::CreateRect(std::move(name), &element.GetTransform())->GetRectTransform();
}

RectTransform& GetRectTransform(const Component& element) {
    return element.GetRectTransform();
}

// Null when the parent is a transform of another kind.
Ref<RectTransform> ParentRect(const RectTransform& r) {
    return r.GetParent().As<RectTransform>();
}

Ref<Canvas> GetParentCanvas(const GameObject& object) {
    return object.GetComponentInParent<Canvas>();
}

Button& AddButton(const Component& element) {
    return Add<Button>(element);
}

Button& ClearOnClick(Button& button) {
    button.onClick.Clear();
    return button;
}

// With `clear` false the action joins the listeners already there. The button stores it, so what
// it captures must live as long as the button can be clicked.
Button& AddOnClick(Button& button, std::function<void()> action, bool clear) {
    if (clear)
        ClearOnClick(button);
    button.onClick.Add(nullptr, std::move(action));
    return button;
}

Button& AddScale(Button& button) {
    Add<UIButtonScale>(button);
    return button;
}

Image& AddImage(const Component& element) {
    return Add<Image>(element);
}

Image& SetColor(Image& image, Color color) {
    image.SetColor(color);
    return image;
}

Image& SetSprite(Image& image, Ref<Sprite> sprite) {
    image.SetSprite(sprite);
    return image;
}

Image& SetPreserveAspect(Image& image, bool preserve) {
    image.SetPreserveAspect(preserve);
    return image;
}

Image& SetRaycastTarget(Image& image, bool target) {
    image.SetRaycastTarget(target);
    return image;
}

ScrollView& AddScrollRect(RectTransform& r) {
    return Add<ScrollView>(r);
}

ScrollView& SetHorizontal(ScrollView& scroll, bool allowed) {
    scroll.SetHorizontal(allowed);
    return scroll;
}

ScrollView& SetVertical(ScrollView& scroll, bool allowed) {
    scroll.SetVertical(allowed);
    return scroll;
}

ScrollView& AddMask(ScrollView& scroll) {
    Add<RectMask>(scroll);
    return scroll;
}

// Returns the scroll view and not the image, unlike the general AddImage, so that a chain can go
// on with scroll settings.
ScrollView& AddImage(ScrollView& scroll, Color color) {
    Add<Image>(scroll).SetColor(color);
    return scroll;
}

Label& AddText(RectTransform& r) {
    return Add<Label>(r);
}

Label& SetText(Label& label, std::string text) {
    label.SetText(std::move(text));
    return label;
}

Label& SetColor(Label& label, Color color) {
    label.SetColor(color);
    return label;
}

Label& SetAlignment(Label& label, TextAlign alignment) {
    label.SetAlignment(alignment);
    return label;
}

Label& SetFontSize(Label& label, float size) {
    label.SetFontSize(std::floor(size));
    return label;
}

GridLayoutGroup& AddGridLayoutGroup(RectTransform& r) {
    return Add<GridLayoutGroup>(r);
}

GridLayoutGroup& SetContraint(GridLayoutGroup& grid, GridConstraint constraint, int count) {
    grid.SetConstraint(constraint, count);
    return grid;
}

GridLayoutGroup& SetCellSize(GridLayoutGroup& grid, float x, float y) {
    grid.SetCellSize({x, y});
    return grid;
}

GridLayoutGroup& SetSpacing(GridLayoutGroup& grid, float x, float y) {
    grid.SetSpacing({x, y});
    return grid;
}

HorizontalLayoutGroup& AddHorizontalLayoutGroup(RectTransform& r) {
    return Add<HorizontalLayoutGroup>(r);
}

HorizontalLayoutGroup& SetSpacing(HorizontalLayoutGroup& group, float x) {
    group.SetSpacing(x);
    return group;
}

LayoutElement& AddLayoutElement(const Component& element) {
    return Add<LayoutElement>(element);
}

LayoutElement& SetMinWidth(LayoutElement& element, float x) {
    element.minWidth = x;
    return element;
}

LayoutElement& SetMinSize(LayoutElement& element, float x, float y) {
    element.minHeight = y;
    return SetMinWidth(element, x);
}

InputField& AddInputField(const Component& element) {
    return Add<InputField>(element);
}

InputField& SetTransition(InputField& field, Transition transition) {
    field.SetTransition(transition);
    return field;
}

InputField& SetContentType(InputField& field, InputContentType contentType) {
    field.SetContentType(contentType);
    return field;
}

InputField& SetKeyboardType(InputField& field, KeyboardType keyboardType) {
    field.SetKeyboardType(keyboardType);
    return field;
}

InputField& AddImage(InputField& field) {
    Add<Image>(field);
    return field;
}

InputField& SetEvent(InputField& field, std::function<void(const std::string&)> action) {
    field.onValueChanged.Clear();
    field.onValueChanged.Add(nullptr, std::move(action));
    return field;
}

Label& AddText(InputField& field, std::string defaultText) {
    Label& label = AddInsetText(field, "Text");
    field.SetLabel(&label);
    // Set without notice, so an action that SetEvent has already attached is not called for the
    // default text.
    field.SetTextWithoutNotify(std::move(defaultText));
    return label;
}

// Builds the tree that the dropdown refers to: a caption, and a template list that holds a
// viewport, then the content, then one item with its label. `dropDownAreaSize` is the height of
// the list and `itemSize` that of a row: with 200 and 40, the content starts 40 high in a viewport
// of 200.
Dropdown& AddDropdown(RectTransform& r, float fontSize, float dropDownAreaSize, float itemSize) {
    Dropdown& dropdown = Add<Dropdown>(r);
    dropdown.SetCaption(&AddOptionText(r, "Label", fontSize));

    // Anchored to the control's lower edge with the pivot at its own top, the list hangs below the
    // control.
    RectTransform& list =
        SetPivot(AddPlaced(r, "Template", AnchorPreset::BottomStretch, {0, dropDownAreaSize}), kTopEdge);
    AddImage(list);
    ScrollView& scroll = SetVertical(SetHorizontal(AddScrollRect(list), false), true);

    RectTransform& viewport =
        SetAnchoredPositionX(AddPlaced(list, "ViewPort", AnchorPreset::StretchFull, {0, 0}), kListInset);
    Add<RectMask>(viewport);
    scroll.SetViewport(&viewport);

    // Held at the top of the viewport, so that added height runs downward.
    RectTransform& content =
        SetPivot(AddPlaced(viewport, "Content", AnchorPreset::TopStretch, {0, itemSize}), kTopEdge);
    scroll.SetContent(&content);

    // The content starts out as high as this item, so the item fills it exactly.
    RectTransform& item = AddPlaced(content, "Item", AnchorPreset::MiddleStretch, {0, itemSize});
    Add<NoneDrawingGraphic>(item);
    Add<Toggle>(item);
    dropdown.SetTemplate(&list, &AddOptionText(item, "Item Label", fontSize));
    // Switched off once it is complete, so the list stays hidden until something activates it.
    list.SetActive(false);
    return dropdown;
}

} // namespace fh::UIUtilities
