/*
 * Keeps an object's local placement and its links to parent and children, and derives world values
 * from them. The setters store a local value and call Invalidate; the world matrix is worked out
 * again when WorldMatrix is next asked for, parents first. World setters convert into the parent's
 * space and then use the local ones. Objects without a parent share the list in Lifecycle::Roots,
 * so sibling order works the same for them.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Lifecycle.h"

namespace fh {
namespace {

const RegisterType<Transform, Component> kTransform("Transform");

/// Divides by a scale, taking a flattened axis as unscaled.
Vec3 Unscaled(Vec3 value, Vec3 scale) {
    // An axis with scale 0 divides by 1 instead: (6, 4, 5) by (2, 0, 1) gives (3, 4, 5), not an
    // infinity.
    return value / glm::mix(scale, Vec3(1), glm::equal(scale, Vec3(0)));
}

} // namespace

void Transform::Describe(Type<Transform>& type) {
    type.Field("position", &Transform::_position);
    type.Field("rotation", &Transform::_rotation);
    type.Field("scale", &Transform::_scale);
}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPlacement) {
    GameObject& object = GetObject();
    if (parent.Get() == _parent || object._dying)
        return;
    // IsChildOf is true for the transform itself, so this also stops an object from becoming its
    // own parent, which would make the upward walks endless.
    if (object.IsTemplate() || (parent && (parent->GetObject().IsTemplate() || parent->IsChildOf(*this))))
        throw std::logic_error(fmt::format("{} cannot be moved there", object.GetPath()));

    // World values depend on the old parent, so they are read before Detach.
    const Vec3 position = GetPosition();
    const Quat rotation = GetRotation();
    const Vec3 scale = GetWorldScale();
    const std::optional<Vec2> size = AsRect() ? std::optional(AsRect()->GetSize()) : std::nullopt;
    // The walk ends at the old root, so its scene is the one the object keeps.
    for (const Transform* above = _parent; above; above = above->_parent)
        object._scene = above->GetObject()._scene;

    Detach();
    Attach(parent.Get());
    if (keepWorldPlacement) {
        if (size)
            AsRect()->SetSize(*size);
        SetLocalScale(_parent ? Unscaled(scale, _parent->GetWorldScale()) : scale);
        SetRotation(rotation);
        SetPosition(position);
    }
    Lifecycle::RefreshActive(object);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

// For "Row/Icon" it looks for Icon in the first child named Row; if that fails, a second Row is
// not tried.
Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : _children) {
        if (child->GetName() == path.substr(0, slash))
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

Ref<Transform> Transform::FindDescendant(std::string_view name) const {
    std::vector<Transform*> queue = _children;
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Transform* candidate = queue[next];
        if (candidate->GetName() == name)
            return candidate;
        queue.insert(queue.end(), candidate->_children.begin(), candidate->_children.end());
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    // The index counts positions after the removal: among four siblings, 9 is clamped to 3, the
    // last place. A transform missing from the list is not inserted.
    if (std::erase(siblings, this) > 0)
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Transform::SetLocalPosition(Vec3 position) {
    _position = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    _rotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    _scale = scale;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quat Transform::GetRotation() const {
    return _parent ? _parent->GetRotation() * _rotation : _rotation;
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->GetRotation()) * rotation : rotation);
}

// Multiplies axis by axis and ignores rotation. Under a parent scaled (2, 1, 1), a child scaled
// (3, 1, 1) reports 6 on x even when a quarter turn points its x axis along the parent's y.
Vec3 Transform::GetWorldScale() const {
    return _parent ? _parent->GetWorldScale() * _scale : _scale;
}

void Transform::LookAt(Vec3 point) {
    if (const Vec3 direction = Normalized(point - GetPosition()); direction != Vec3(0))
        SetRotation(LookRotation(direction));
}

// Undoes Refresh in reverse order, level by level, instead of inverting the matrix, which a
// flattened axis would make impossible. With position (1, 0, 0) and scale 2, the point (5, 0, 0)
// becomes (2, 0, 0).
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return Unscaled(glm::conjugate(_rotation) * (inParent - GetLocalPosition()), _scale);
}

void Transform::Invalidate() {
    // A stale transform has only stale descendants, so the walk can stop here. Refresh keeps that
    // true by bringing the parent up to date first.
    if (std::exchange(_stale, true))
        return;
    for (Transform* child : _children)
        child->Invalidate();
}

void Transform::Refresh() const {
    const glm::mat3 basis = glm::mat3_cast(_rotation);
    // Uses GetLocalPosition, not `_position`, because a derived class may override it.
    const Mat4 local(Vec4(basis[0] * _scale.x, 0), Vec4(basis[1] * _scale.y, 0), Vec4(basis[2] * _scale.z, 0),
                     Vec4(GetLocalPosition(), 1));
    _world = _parent ? _parent->WorldMatrix() * local : local;
    _stale = false;
}

void Transform::Attach(Transform* parent) {
    _parent = parent;
    Siblings().push_back(this);
    Invalidate();
}

void Transform::Detach() {
    // Siblings chooses the list through `_parent`, so the removal must come before the parent is
    // cleared. Attach sets the parent first for the same reason.
    std::erase(Siblings(), this);
    _parent = nullptr;
}

std::vector<Transform*>& Transform::Siblings() const {
    return _parent ? _parent->_children : Lifecycle::Roots();
}

} // namespace fh
