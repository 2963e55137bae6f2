#pragma once

#include "engine/scene/Transform.h"

namespace fh {

/// The transform of an interface object: a rectangle hung from anchors in its parent's rectangle, y up.
/// Anchors and pivot are fractions. The size is the span of the anchors plus the size delta; the anchored position
/// is where the pivot lies from its own place between the anchors.
class RectTransform : public Transform {
public:
    static void Describe(Type<RectTransform>& type);

    Vec2 GetAnchorMin() const { return _anchorMin; }
    Vec2 GetAnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 GetPivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 GetAnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 GetSizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    /// From the lower-left anchor to the lower-left corner, and from the upper-right anchor to that corner.
    Vec2 GetOffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 GetOffsetMax() const { return _anchoredPosition + _sizeDelta * (1.0f - _pivot); }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 GetSize() const;
    void SetSize(Vec2 size);
    /// In its own space, where the pivot is the origin.
    Rect GetRect() const;
    /// The box around its corners in world space.
    Rect GetWorldRect() const;

    Vec3 GetLocalPosition() const override;
    void SetLocalPosition(Vec3 position) override;
    RectTransform* AsRect() override { return this; }

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void Change(Vec2& field, Vec2 value);

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{100};
};

} // namespace fh
