/*
 * Shows a chosen text and opens a list to change it. `Show` puts a clone of the template on a
 * screen-wide blocker with a canvas of its own, and `FillList` makes a row for each option.
 * Picking a row or clicking outside the list ends in `Hide`, which destroys the blocker with all
 * it holds. `_blocker` is also the mark of whether the list is open.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"

namespace fh {

namespace {

// Sorting orders are compared across all screen canvases, so canvases with a higher order would
// cover the list.
constexpr int kListSortingOrder = 30000;

const RegisterType<Dropdown, Selectable> kDropdown("Dropdown");

} // namespace

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Field("options", &Dropdown::_options);
    type.Field("value", &Dropdown::_value);
    type.Field("caption", &Dropdown::_caption);
    type.Field("template", &Dropdown::_template);
    type.Field("itemText", &Dropdown::_itemText);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // The rows of an open list hold indices into the old options, so it is closed first.
    Hide();
    _options = std::move(options);
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    // Compared after clamping: with three options and index 2 chosen, `SetValue(9)` notifies
    // nobody.
    if (_value != before)
        onValueChanged.Invoke(int{_value});
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With three options, 7 becomes 2 and -4 becomes 0. The outer `max` also turns the -1 of an
    // empty list into 0.
    _value = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    ShowCaption();
}

void Dropdown::SetCaption(Ref<Label> caption) {
    _caption = caption;
    ShowCaption();
}

void Dropdown::SetTemplate(Ref<RectTransform> list, Ref<Label> itemText) {
    _template = list;
    _itemText = itemText;
}

void Dropdown::Show() {
    if (_blocker || _options.empty())
        return;
    _blocker = GameObject::CreateRect("DropdownList");
    _blocker->AddComponent<Canvas>()->SetSortingOrder(kListSortingOrder);
    // Only graphics can be hit, so the button needs one to catch clicks outside the list.
    _blocker->AddComponent<Graphic>();
    const Ref<Button> outside = _blocker->AddComponent<Button>();
    outside->SetTransition(Transition::None);
    outside->onClick.Add(this, [this] { Hide(); });

    const Rect place = _template->GetWorldRect();
    RectTransform& list = *Instantiate(*_template, &_blocker->GetTransform());
    // The blocker's canvas has its lower left corner at the origin, so with both anchors there the
    // template's world rectangle serves as offsets.
    list.SetAnchors(Vec2(0), Vec2(0));
    list.SetOffsets(place.min, place.max);
    FillList(list);
    // Near the bottom of the screen it opens upward.
    if (list.GetOffsetMin().y < 0) {
        // Sets the list's bottom edge on the control's top edge: with the control's top at 80 and
        // the list's bottom at -40, it rises by 120.
        const float lift = GetRectTransform().GetWorldRect().max.y - list.GetOffsetMin().y;
        list.SetAnchoredPosition(list.GetAnchoredPosition() + Vec2(0, lift));
    }
    list.SetActive(true);
}

void Dropdown::Hide() {
    Destroy(std::exchange(_blocker, nullptr));
}

void Dropdown::OnLoaded() {
    Selectable::OnLoaded();
    // Fits the loaded index to the loaded options and fills the caption, without notifying.
    SetValueWithoutNotify(_value);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (!CanInteract())
        return;
    AnyClicked().Invoke(this);
    Show();
}

void Dropdown::ShowCaption() {
    if (_caption)
        _caption->SetText(_options.empty() ? std::string() : _options.at(static_cast<std::size_t>(_value)));
}

void Dropdown::FillList(RectTransform& list) {
    // This is the row inside the clone, so hiding it below leaves the template as it was.
    const Toggle& prototype = *list.GetComponentInChildren<Toggle>(true);
    RectTransform& content = prototype.GetTransform().GetParent()->GetRectTransform();
    const float rowHeight = prototype.GetRectTransform().GetSize().y;
    // What the list adds around the area that shows the content; it is measured before any size
    // changes.
    const float frameHeight = list.GetSize().y - content.GetParent()->GetRectTransform().GetSize().y;

    float top = 0;
    for (int index = 0; const std::string& option : _options) {
        Toggle& row = *Instantiate(prototype, &content);
        row.GetRectTransform().SetAnchors({0, 1}, {1, 1});
        // Rows hang from the top of the content: at a height of 30 the first spans -30 to 0, the
        // second -60 to -30.
        row.GetRectTransform().SetOffsets({0, -top - rowHeight}, {0, -top});
        row.GetTransform().FindDescendant(_itemText->GetName())->GetComponent<Label>()->SetText(option);
        row.SetIsOnWithoutNotify(index == _value);
        // Any change of the toggle picks its row, even one that switches the chosen row off. The
        // list is closed before listeners hear of the new value.
        row.onValueChanged.Add(this, [this, index](bool) {
            Hide();
            SetValue(index);
        });
        top += rowHeight;
        ++index;
    }
    prototype.SetActive(false);
    content.SetSize({content.GetSize().x, top});

    const Vec2 upperRight = list.GetOffsetMax();
    // The list shrinks to fit few rows but never grows: at 200 high with a frame of 20, three rows
    // of 30 give 110, and ten stay at 200. Its top edge is kept.
    const float height = std::min(list.GetSize().y, top + frameHeight);
    list.SetOffsets({list.GetOffsetMin().x, upperRight.y - height}, upperRight);
}

} // namespace fh
