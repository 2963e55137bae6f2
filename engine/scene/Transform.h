#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fh {

/// An object's place in the tree and in space.
class Transform : public Component {
public:
    static void Describe(Type<Transform>& type);

    Ref<Transform> GetParent() const { return _parent; }
    /// Makes it the last child of `parent`, or a root when that is empty.
    void SetParent(Ref<Transform> parent, bool keepWorldPlacement = true);
    /// True for itself too.
    bool IsChildOf(const Transform& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Throws `std::out_of_range`.
    Transform& GetChild(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// In sibling order. Copy it before a loop that moves or adds children.
    const std::vector<Transform*>& Children() const { return _children; }
    /// The child of that name, or at that path ("Row/Icon"), active or not.
    Ref<Transform> Find(std::string_view path) const;
    /// The shallowest object of that name at any depth below.
    Ref<Transform> FindDescendant(std::string_view name) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    virtual Vec3 GetLocalPosition() const { return _position; }
    virtual void SetLocalPosition(Vec3 position);
    Quat GetLocalRotation() const { return _rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 GetLocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);

    Vec3 GetPosition() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);
    Quat GetRotation() const;
    void SetRotation(Quat rotation);
    Vec3 GetWorldScale() const;
    Vec3 Forward() const { return GetRotation() * kForward; }
    Vec3 Right() const { return GetRotation() * kRight; }
    Vec3 Up() const { return GetRotation() * kUp; }
    /// Turns `Forward` toward a point of the world.
    void LookAt(Vec3 point);

    const Mat4& WorldMatrix() const {
        if (_stale)
            Refresh();
        return _world;
    }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Null unless this is a `RectTransform`.
    virtual RectTransform* AsRect() { return nullptr; }

protected:
    /// Marks what is derived from the placement as out of date, here and below.
    void Invalidate();

    Vec3 _position{0};

private:
    friend class GameObject;
    friend class Lifecycle;

    void Refresh() const;
    void Attach(Transform* parent);
    void Detach();
    std::vector<Transform*>& Siblings() const;

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Quat _rotation = kNoRotation;
    Vec3 _scale{1};
    mutable Mat4 _world{1};
    /// When set, it is set in every descendant too.
    mutable bool _stale = true;
};

} // namespace fh
