#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerHandlers.h"

namespace fh {

/// Moves a content rectangle behind a viewport, by drag and wheel, with inertia and springy ends.
/// The content's own position is the only state, so other code may place it too.
class ScrollView : public Component, public IDragHandler {
public:
    static void Describe(Type<ScrollView>& type);

    Ref<RectTransform> GetContent() const { return _content; }
    void SetContent(Ref<RectTransform> content) { _content = content; }
    /// The view's own rectangle unless one is set.
    RectTransform& GetViewport() const;
    void SetViewport(Ref<RectTransform> viewport) { _viewport = viewport; }

    bool IsHorizontal() const { return _horizontal; }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    bool IsVertical() const { return _vertical; }
    void SetVertical(bool vertical) { _vertical = vertical; }

    /// How far the view is from the content's left and top edges, and how far it can go.
    Vec2 GetOffset() const;
    Vec2 GetMaxOffset() const;
    /// Jumps there, within the limits, and stops.
    void SetOffset(Vec2 offset);
    /// Jumps the least distance that shows `target`, an object within the content.
    void ScrollIntoView(const RectTransform& target);
    void StopMovement();

    void LateUpdate() override;
    void OnDisable() override;
    bool TakesDrag(Vec2 direction) const override;
    void OnDragPossible() override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float notches) override;

private:
    Vec2 Axes() const { return {_horizontal ? 1.0f : 0.0f, _vertical ? 1.0f : 0.0f}; }
    Rect InViewport(const RectTransform& rect) const;
    void MoveTo(Vec2 offset);
    void Coast(float seconds);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    bool _dragging = false;
    Vec2 _velocity{0};
    Vec2 _lastOffset{0};
    Vec2 _dragStartOffset{0};
    Vec2 _dragStartPoint{0};
};

} // namespace fh
