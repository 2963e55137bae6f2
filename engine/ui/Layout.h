#pragma once

#include "engine/scene/GameObject.h"

namespace fh {

class Label;

/// Where a group puts its children when they do not fill it.
enum class ChildAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
constexpr std::string_view EnumNames(ChildAlignment) {
    return "TopLeft Top TopRight Left Center Right BottomLeft Bottom BottomRight";
}

/// What a child asks of the layout group above it.
class LayoutElement : public Component {
public:
    static void Describe(Type<LayoutElement>& type);

    /// The group leaves it where its anchors put it.
    bool ignore = false;
    /// Its share of the room that the other children of a row or column leave; 0 keeps its own size.
    float flexible = 0;
    float minWidth = 0;
    float minHeight = 0;
};

/// Something that sizes or places rectangles at the end of a frame. Only enabled ones on active objects are looked at,
/// and they move nothing unless what they depend on has changed.
class LayoutController : public Component {
public:
    /// Brings every layout up to date now, for code that must measure before the frame ends.
    static void UpdateAll();

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Each returns whether it changed anything.
    /// Runs from the leaves up.
    virtual bool Fit() { return false; }
    /// Runs from the roots down.
    virtual bool Arrange() { return false; }
};

/// The base of rows, columns and grids: it places its active children in sibling order.
class LayoutGroup : public LayoutController {
public:
    static void Describe(Type<LayoutGroup>& type);

    /// Left, top, right, bottom.
    Vec4 GetPadding() const { return _padding; }
    void SetPadding(Vec4 padding);
    ChildAlignment GetChildAlignment() const { return _alignment; }
    void SetChildAlignment(ChildAlignment alignment);

    /// The size that just holds the children.
    Vec2 GetPreferredSize();

    void OnEnable() override;

protected:
    /// A child as the group last saw it.
    struct Item {
        RectTransform* rect = nullptr;
        int id = 0;
        Vec2 size{0};
        Vec2 minSize{0};
        float flexible = 0;

        bool operator==(const Item&) const = default;
    };

    virtual Vec2 Measure(const std::vector<Item>& items, Vec2 room) const = 0;
    virtual void PlaceItems(const std::vector<Item>& items, Vec2 room) = 0;

    /// `corner` is measured right and down from the top left of the padded area.
    void Place(RectTransform& child, Vec2 corner, Vec2 size) const;
    /// The share of spare room that goes to the left of and above the children.
    Vec2 AlignmentShare() const;
    void MarkDirty() { _dirty = true; }

private:
    bool Arrange() override;
    void Survey();
    Vec2 PaddingSize() const { return {_padding.x + _padding.z, _padding.y + _padding.w}; }

    Vec4 _padding{0};
    ChildAlignment _alignment = ChildAlignment::TopLeft;
    std::vector<Item> _items;
    Vec2 _size{0};
    bool _dirty = true;
};

/// A row or a column. Children keep their own sizes, except on an axis on which their anchors are stretched: along the
/// group such children share the spare room, and across it they fill it.
class LinearLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<LinearLayoutGroup>& type);

    float GetSpacing() const { return _spacing; }
    void SetSpacing(float spacing);

protected:
    explicit LinearLayoutGroup(int axis) : _axis(axis) {}

private:
    Vec2 Measure(const std::vector<Item>& items, Vec2 room) const override;
    void PlaceItems(const std::vector<Item>& items, Vec2 room) override;
    float WeightOf(const Item& item) const;
    bool FillsAcross(const Item& item) const;

    int _axis;
    float _spacing = 0;
    /// Treats every child as stretched along the group, and across it.
    bool _expand = false;
    bool _stretch = false;
    bool _reverse = false;
};

/// Places its children from left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

/// Places its children from top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
constexpr std::string_view EnumNames(GridConstraint) {
    return "Flexible FixedColumnCount FixedRowCount";
}

/// Places its children in equal cells, row by row.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Describe(Type<GridLayoutGroup>& type);

    Vec2 GetCellSize() const { return _cellSize; }
    void SetCellSize(Vec2 size);
    Vec2 GetSpacing() const { return _spacing; }
    void SetSpacing(Vec2 spacing);
    void SetConstraint(GridConstraint constraint, int count);

private:
    Vec2 Measure(const std::vector<Item>& items, Vec2 room) const override;
    void PlaceItems(const std::vector<Item>& items, Vec2 room) override;
    int ColumnCount(int itemCount, float width) const;

    Vec2 _cellSize{100};
    Vec2 _spacing{0};
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 1;
};

/// Sizes its object to what the layout group or the label on it needs.
class ContentSizeFitter : public LayoutController {
public:
    static void Describe(Type<ContentSizeFitter>& type);

    bool horizontal = false;
    bool vertical = false;
    /// It never grows wider than this, so that a label shrinks or wraps instead; 0 for no limit.
    float maxWidth = 0;
    /// Above 0, it also leaves this much of its parent's width free.
    float reserve = 0;

    void OnEnable() override;

private:
    bool Fit() override;

    Ref<LayoutGroup> _group;
    Ref<Label> _label;
};

} // namespace fh
