/*
 * Keeps the enabled controllers in one list and updates them in passes: `Fit` from the deepest up,
 * so that new sizes reach the objects above, then `Arrange` from the shallowest down, so that
 * sizes given by a group reach the groups inside it. The passes end when one changes nothing, or
 * at the limit. A group finds out by itself whether it has work, by comparing its children with
 * what it saw last; a fitter takes the size that the group or label on its object asks for.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/FrameLoop.h"
#include "engine/ui/Label.h"

namespace fh {

namespace {

/// Sizes flow up and down the tree in turn; nesting deeper than this settles over the next frames.
constexpr int kMostPasses = 4;
/// Smaller differences are rounding, and must not count as changes.
constexpr float kTolerance = 0.01f;

struct Entry {
    LayoutController* controller;
    int depth;
};

/// The enabled controllers, shallowest first.
std::vector<Entry> controllers;

const RegisterType<LayoutElement, Component> kLayoutElement("LayoutElement");
const RegisterType<LayoutController, Component> kLayoutController("LayoutController");
const RegisterType<LayoutGroup, LayoutController> kLayoutGroup("LayoutGroup");
const RegisterType<ContentSizeFitter, LayoutController> kContentSizeFitter("ContentSizeFitter");
const RegisterSystem kSystem(FramePhase::Layout, &LayoutController::UpdateAll);

/// Asked of every child in every frame, so it compares tables instead of casting.
const LayoutElement* ElementOf(const Transform& child) {
    static const TypeInfo& type = TypeOf<LayoutElement>();
    for (const auto& component : child.GetObject().Components()) {
        // Matches the exact type only, which is also what makes the `static_cast` valid.
        if (&component->GetType() == &type)
            return static_cast<const LayoutElement*>(component.get());
    }
    return nullptr;
}

// Returns whether it set the size. A difference below the tolerance on both axes is ignored, so
// rounding cannot keep the passes going.
bool Resize(RectTransform& rect, Vec2 size) {
    if (glm::all(glm::lessThan(glm::abs(rect.GetSize() - size), Vec2(kTolerance))))
        return false;
    rect.SetSize(size);
    return true;
}

} // namespace

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("ignore", &LayoutElement::ignore);
    type.Field("flexible", &LayoutElement::flexible);
    type.Field("minWidth", &LayoutElement::minWidth);
    type.Field("minHeight", &LayoutElement::minHeight);
}

void LayoutController::UpdateAll() {
    bool changed = true;
    for (int pass = 0; changed && pass < kMostPasses; ++pass) {
        changed = false;
        // The loops hold iterators into `controllers`, so nothing that `Fit` or `Arrange` calls
        // may enable or disable a controller. `|=` still runs the remaining controllers after one
        // has reported a change; `||` would skip them.
        for (auto entry = controllers.rbegin(); entry != controllers.rend(); ++entry)
            changed |= entry->controller->Fit();
        for (const Entry& entry : controllers)
            changed |= entry.controller->Arrange();
    }
}

void LayoutController::OnEnable() {
    if (!GetTransform().AsRect())
        throw std::logic_error(GetObject().GetPath() + " has a layout but no rectangle");
    int depth = 0;
    for (Ref<Transform> above = GetTransform().GetParent(); above; above = above->GetParent())
        ++depth;
    // `upper_bound` puts it behind those of equal depth, which keeps the list sorted without
    // sorting it again. A root has depth 0, its grandchild 2.
    controllers.insert(std::ranges::upper_bound(controllers, depth, {}, &Entry::depth), {this, depth});
}

void LayoutController::OnDisable() {
    std::erase_if(controllers, [this](const Entry& entry) { return entry.controller == this; });
}

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::_padding);
    type.Field("align", &LayoutGroup::_alignment);
}

void LayoutGroup::SetPadding(Vec4 padding) {
    _padding = padding;
    MarkDirty();
}

void LayoutGroup::SetChildAlignment(ChildAlignment alignment) {
    _alignment = alignment;
    MarkDirty();
}

// The survey may raise `_dirty` but does not clear it, so an `Arrange` that follows still places
// the children.
Vec2 LayoutGroup::GetPreferredSize() {
    Survey();
    return Measure(_items, _size - PaddingSize()) + PaddingSize();
}

// Positions are not part of the survey, so a child moved while the group was disabled would go
// unnoticed without this.
void LayoutGroup::OnEnable() {
    LayoutController::OnEnable();
    MarkDirty();
}

void LayoutGroup::Place(RectTransform& child, Vec2 corner, Vec2 size) const {
    const Rect area = GetRectTransform().GetRect();
    // Turns a corner counted downward into one in a space whose y is up. With the area's left at
    // -200 and top at 100, padding 10 and 20, corner (0, 0) and size (50, 30), this is (-190, 50);
    // a central pivot then puts the child at (-165, 65).
    const Vec2 lowerLeft(area.min.x + _padding.x + corner.x, area.max.y - _padding.y - corner.y - size.y);
    Resize(child, size);
    child.SetLocalPosition(Vec3(lowerLeft + size * child.GetPivot(), child.GetLocalPosition().z));
}

Vec2 LayoutGroup::AlignmentShare() const {
    // Relies on the enumerators running row by row, three to a row: `BottomLeft` is 6, giving (0,
    // 1), so all the spare height goes above the children.
    const int index = static_cast<int>(_alignment);
    return Vec2(index % 3, index / 3) * 0.5f;
}

bool LayoutGroup::Arrange() {
    // Has to come before the test, since it is what notices changes in the children or in the
    // group's own size.
    Survey();
    if (!_dirty)
        return false;
    PlaceItems(_items, _size - PaddingSize());
    // The sizes just given to the children are no reason to place them again.
    Survey();
    // Cleared last, because the second survey raises it again when sizes have changed.
    _dirty = false;
    return true;
}

// Rewrites `_items` in place and raises `_dirty` for each difference from the last survey; it
// never lowers it.
void LayoutGroup::Survey() {
    const Vec2 size = GetRectTransform().GetSize();
    _dirty |= std::exchange(_size, size) != size;

    std::size_t count = 0;
    for (Transform* child : GetTransform().Children()) {
        RectTransform* rect = child->AsRect();
        if (!rect || !child->IsActiveSelf())
            continue;
        // The id is compared along with the pointer, since a new child may be allocated at the
        // address of a destroyed one.
        Item item{rect, rect->GetInstanceId(), rect->GetSize()};
        if (const LayoutElement* element = ElementOf(*child)) {
            if (element->ignore)
                continue;
            item.minSize = {element->minWidth, element->minHeight};
            item.flexible = element->flexible;
        }
        // The fresh slot has a null `rect`, so it differs from any real child and an added child
        // counts as a change.
        if (count == _items.size())
            _items.emplace_back();
        _dirty |= std::exchange(_items[count++], item) != item;
    }
    // Catches children gone from the end: with 5 items before and 3 now, the loop compares only
    // the first 3. The surplus is dropped after the comparison.
    _dirty |= count != _items.size();
    _items.resize(count);
}

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Field("horizontal", &ContentSizeFitter::horizontal);
    type.Field("vertical", &ContentSizeFitter::vertical);
    type.Field("maxWidth", &ContentSizeFitter::maxWidth);
    type.Field("reserve", &ContentSizeFitter::reserve);
}

bool ContentSizeFitter::Fit() {
    RectTransform& rect = GetRectTransform();
    const Vec2 size = rect.GetSize();
    float widest = maxWidth > 0 ? maxWidth : std::numeric_limits<float>::max();
    // With a parent 500 wide, a reserve of 80 and a `maxWidth` of 450, the limit is 420; a
    // `maxWidth` of 300 would win. A parent narrower than the reserve gives 0. The object must
    // have a parent when `reserve` is set.
    if (reserve > 0)
        widest = std::clamp(rect.GetParent()->GetRectTransform().GetSize().x - reserve, 0.0f, widest);
    Vec2 wanted = size;
    // A group takes precedence over a label. While it is disabled the size stays as it is.
    if (_group) {
        if (!_group->IsEnabled())
            return false;
        wanted = _group->GetPreferredSize();
    } else if (_label) {
        if (horizontal)
            wanted.x = std::min(_label->GetPreferredWidth(), widest);
        // The height comes second because it depends on the width at which the text wraps: the one
        // just chosen, or the current one if `horizontal` is off.
        if (vertical)
            wanted.y = _label->GetPreferredHeight(wanted.x);
    }
    // An axis that is switched off keeps its size. The width limit is applied here for groups too.
    return Resize(rect, {horizontal ? std::min(wanted.x, widest) : size.x, vertical ? wanted.y : size.y});
}

// Looked up once per enabling, so a group or label added later is picked up at the next one.
void ContentSizeFitter::OnEnable() {
    LayoutController::OnEnable();
    _group = GetComponent<LayoutGroup>();
    _label = GetComponent<Label>();
}

} // namespace fh
