/*
 * Works out where the children of rows, columns and grids go. The base class surveys the children
 * and passes them in with the room inside the padding; `PlaceItems` compares that room with its
 * own `Measure`, spreads what is left over and hands each child to `Place`. Rows and columns share
 * one implementation that indexes vectors by axis, 0 for x and 1 for y. Setters only mark the
 * group dirty, so the work waits for the next layout update.
 */
#include "engine/ui/Layout.h"

namespace fh {

namespace {

const RegisterType<LinearLayoutGroup, LayoutGroup> kLinear("LinearLayoutGroup");
const RegisterType<HorizontalLayoutGroup, LinearLayoutGroup> kHorizontal("HorizontalLayoutGroup");
const RegisterType<VerticalLayoutGroup, LinearLayoutGroup> kVertical("VerticalLayoutGroup");
const RegisterType<GridLayoutGroup, LayoutGroup> kGrid("GridLayoutGroup");

bool IsStretched(const RectTransform& rect, int axis) {
    return rect.GetAnchorMin()[axis] != rect.GetAnchorMax()[axis];
}

// 7 items by 3 give (7 + 2) / 3 = 3. `by` must be above 0.
int DivideRoundingUp(int count, int by) {
    return (count + by - 1) / by;
}

} // namespace

void LinearLayoutGroup::Describe(Type<LinearLayoutGroup>& type) {
    type.Field("spacing", &LinearLayoutGroup::_spacing);
    type.Field("expand", &LinearLayoutGroup::_expand);
    type.Field("stretch", &LinearLayoutGroup::_stretch);
    type.Field("reverse", &LinearLayoutGroup::_reverse);
}

void LinearLayoutGroup::SetSpacing(float spacing) {
    _spacing = spacing;
    MarkDirty();
}

Vec2 LinearLayoutGroup::Measure(const std::vector<Item>& items, Vec2) const {
    const int across = 1 - _axis;
    Vec2 total(0);
    for (const Item& item : items) {
        const Vec2 own = glm::max(item.size, item.minSize);
        // A child that shares spare room counts with its minimum only. Its current size is the
        // result of an earlier placing, and counting that would keep a fitted group from ever
        // shrinking. A fixed child of 100, a sharing one with minimum 40 and a spacing of 10 make
        // 150.
        total[_axis] += WeightOf(item) > 0 ? item.minSize[_axis] : own[_axis];
        total[across] = std::max(total[across], FillsAcross(item) ? item.minSize[across] : own[across]);
    }
    // Without the test, `size() - 1` would wrap around for an empty list.
    if (!items.empty())
        total[_axis] += _spacing * static_cast<float>(items.size() - 1);
    return total;
}

void LinearLayoutGroup::PlaceItems(const std::vector<Item>& items, Vec2 room) {
    const int across = 1 - _axis;
    // Negative when the children need more than there is.
    const float spare = room[_axis] - Measure(items, room)[_axis];
    float weights = 0;
    for (const Item& item : items)
        weights += WeightOf(item);

    Vec2 corner(0);
    // Sharing children use up the spare room, which leaves nothing to align. Otherwise a spare 60
    // starts centred children at 30, and a negative spare makes them stick out equally on both
    // sides.
    corner[_axis] = weights > 0 ? 0 : spare * AlignmentShare()[_axis];
    for (std::size_t index = 0; index < items.size(); ++index) {
        const Item& item = items[_reverse ? items.size() - 1 - index : index];
        Vec2 size = glm::max(item.size, item.minSize);
        // With 90 to spare, weights 1 and 2 and minimums of 40, the sizes are 70 and 100. When
        // nothing is spare, each keeps its minimum.
        if (const float weight = WeightOf(item); weight > 0)
            size[_axis] = item.minSize[_axis] + std::max(spare, 0.0f) * weight / weights;
        if (FillsAcross(item))
            size[across] = std::max(room[across], item.minSize[across]);
        corner[across] = (room[across] - size[across]) * AlignmentShare()[across];
        Place(*item.rect, corner, size);
        corner[_axis] += size[_axis] + _spacing;
    }
}

// An explicit `flexible` outranks the rest; a child that shares only through `_expand` or its
// anchors weighs 1.
float LinearLayoutGroup::WeightOf(const Item& item) const {
    if (item.flexible > 0)
        return item.flexible;
    return _expand || IsStretched(*item.rect, _axis) ? 1 : 0;
}

bool LinearLayoutGroup::FillsAcross(const Item& item) const {
    return _stretch || IsStretched(*item.rect, 1 - _axis);
}

void GridLayoutGroup::Describe(Type<GridLayoutGroup>& type) {
    type.Field("cellSize", &GridLayoutGroup::_cellSize);
    type.Field("spacing", &GridLayoutGroup::_spacing);
    type.Field("constraint", &GridLayoutGroup::_constraint);
    type.Field("count", &GridLayoutGroup::_constraintCount);
}

void GridLayoutGroup::SetCellSize(Vec2 size) {
    _cellSize = size;
    MarkDirty();
}

void GridLayoutGroup::SetSpacing(Vec2 spacing) {
    _spacing = spacing;
    MarkDirty();
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint, int count) {
    _constraint = constraint;
    _constraintCount = count;
    MarkDirty();
}

Vec2 GridLayoutGroup::Measure(const std::vector<Item>& items, Vec2 room) const {
    const int count = static_cast<int>(items.size());
    // For no items the formula below would give a height of minus one spacing.
    if (count == 0)
        return Vec2(0);
    const int columns = ColumnCount(count, room.x);
    // Each cell brings one spacing and the last one is taken off again: 7 items in 3 columns of
    // 100 with spacing 10 measure 3 * 110 - 10 = 320 both ways. The children's own sizes play no
    // part.
    return Vec2(columns, DivideRoundingUp(count, columns)) * (_cellSize + _spacing) - _spacing;
}

void GridLayoutGroup::PlaceItems(const std::vector<Item>& items, Vec2 room) {
    const int columns = ColumnCount(static_cast<int>(items.size()), room.x);
    const Vec2 origin = (room - Measure(items, room)) * AlignmentShare();
    int index = 0;
    for (const Item& item : items) {
        // Integer division picks the row: with 3 columns, index 4 lands in column 1 of row 1. The
        // child's size is overwritten with the cell size.
        Place(*item.rect, origin + Vec2(index % columns, index / columns) * (_cellSize + _spacing), _cellSize);
        ++index;
    }
}

int GridLayoutGroup::ColumnCount(int itemCount, float width) const {
    const int fixedCount = std::max(_constraintCount, 1);
    if (_constraint == GridConstraint::FixedColumnCount)
        return fixedCount;
    // The row count is an upper bound, because cells still fill row by row: 5 items with 4 rows
    // get 2 columns, and so only 3 rows.
    if (_constraint == GridConstraint::FixedRowCount)
        return std::max(DivideRoundingUp(itemCount, fixedCount), 1);
    // Half a unit of slack keeps a column that fits exactly.
    const int fitting = Saturate((width + _spacing.x + 0.5f) / (_cellSize.x + _spacing.x));
    // No more columns than items, so that alignment works on the columns in use; at least 1, since
    // callers divide by the result.
    return std::max(std::min(fitting, itemCount), 1);
}

} // namespace fh
