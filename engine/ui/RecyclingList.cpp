/*
 * Shows a long list with few objects: each row has a place in `_rows`, but only those in sight
 * have an object. `ReloadData` asks the source for the count and heights and sizes the content to
 * match. After that, each `LateUpdate` finds the range in sight, recycles rows that left it and
 * asks the source for those that entered. The source calls back into `GetCellView`, which prefers
 * an idle row to a new clone, so objects circulate between `_shown` and `_idle`.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/ui/ScrollView.h"

namespace fh {

namespace {
const RegisterType<RecyclingList, Component> kRecyclingList("RecyclingList");
}

void RecyclingList::Describe(Type<RecyclingList>& type) {
    type.Field("spacing", &RecyclingList::_spacing);
    type.Field("padding", &RecyclingList::_padding);
}

void RecyclingList::SetSource(Ref<IRecyclingListSource> source) {
    _source = source;
    _reloadDue = true;
}

void RecyclingList::ReloadData(bool keepPosition) {
    _reloadDue = false;
    // Rows that stay in sight are recycled too, since an index may now stand for other data.
    for (const auto& [index, row] : std::exchange(_shown, {}))
        Recycle(row);

    _rows.clear();
    float top = _padding;
    const int count = _source ? _source->GetNumberOfCells() : 0;
    for (int index = 0; index < count; ++index) {
        _rows.push_back({top, _source->GetCellViewSize(index)});
        // With padding 20, spacing 10 and heights 100 and 50, the tops are 20 and 130 and `top`
        // ends at 190. The content is then 190 - 10 + 20 = 200 high.
        top += _rows.back().height + _spacing;
    }

    RectTransform& content = *View().GetContent();
    content.SetSize({content.GetSize().x, top - (count > 0 ? _spacing : 0) + _padding});
    // Has to follow the resizing, because `SetOffset` clamps to the content's current size.
    View().SetOffset(keepPosition ? View().GetOffset() : Vec2(0));
    ShowRowsInSight();
}

Ref<GameObject> RecyclingList::GetCellView(const GameObject& prototype) {
    // Drops idle rows whose objects have been destroyed in the meantime.
    std::erase_if(_idle, [](const Ref<GameObject>& row) { return !row; });
    if (_idle.empty())
        _idle.push_back(Instantiate(prototype, View().GetContent()));
    // Idle rows are not told apart by what they were cloned from, so a list works with a single
    // prototype.
    const Ref<GameObject> row = _idle.back();
    _idle.pop_back();
    row->SetActive(true);
    return row;
}

void RecyclingList::LateUpdate() {
    if (_reloadDue)
        ReloadData();
    else
        ShowRowsInSight();
}

ScrollView& RecyclingList::View() const {
    return *GetComponent<ScrollView>();
}

void RecyclingList::ShowRowsInSight() {
    if (!_source || _rows.empty())
        return;
    const float top = View().GetOffset().y;
    const float bottom = top + View().GetViewport().GetSize().y;
    // A binary search, which needs tops and bottoms that ascend with the index.
    const auto countWhile = [this](auto holds) {
        return static_cast<int>(std::partition_point(_rows.begin(), _rows.end(), holds) - _rows.begin());
    };
    // Rows that merely touch an edge count as in sight. In the range, `first` is included and
    // `end` is not.
    const int first = countWhile([top](const Row& row) { return row.top + row.height < top; });
    const int end = countWhile([bottom](const Row& row) { return row.top <= bottom; });

    // Leaving rows are recycled first, so that the entering ones can reuse them at once.
    std::erase_if(_shown, [&](const auto& entry) {
        const bool leaves = entry.first < first || entry.first >= end;
        if (leaves)
            Recycle(entry.second);
        return leaves;
    });
    for (int index = first; index < end; ++index) {
        if (!_shown.contains(index))
            ShowRow(index);
    }
}

void RecyclingList::ShowRow(int index) {
    const Row place = _rows.at(static_cast<std::size_t>(index));
    const Ref<GameObject> row = _source->GetCellView(*this, index);
    // Entered before the sibling index is derived from its place in the map: with rows 4 to 6
    // shown, row 5 gets index 1.
    _shown[index] = row;

    RectTransform& rect = row->GetRectTransform();
    rect.SetAnchors({0, 1}, {1, 1});
    // Offsets count from the parent's top edge with y up, so a row at 130 with height 50 spans
    // -180 to -130.
    rect.SetOffsets({0, -place.top - place.height}, {0, -place.top});
    // Siblings stay in the order of the list, so that whoever walks the tree reads it from the top.
    rect.SetSiblingIndex(static_cast<int>(std::distance(_shown.begin(), _shown.find(index))));
}

void RecyclingList::Recycle(Ref<GameObject> row) {
    if (!row)
        return;
    row->SetActive(false);
    // Keeps idle rows behind the shown ones, whose sibling indexes start at 0.
    row->GetTransform().SetAsLastSibling();
    _idle.push_back(row);
}

} // namespace fh
