/*
 * Implements the scene's nodes: creating, finding, tagging, searching and destroying them. New
 * objects and clones are built without waking, handed to `Lifecycle::Adopt` with their parent, and
 * only then woken through `RefreshActive`. An object owns its components and, when deleted,
 * deletes the objects below it. Activity, tag lists and destruction go through `Lifecycle`.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Wait.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/TreeBuilder.h"

namespace fh {
namespace {

int liveCount = 0;

// Depth first, in child order. An inactive object is skipped with everything below it.
GameObject* FindActive(const std::vector<Transform*>& transforms, std::string_view name) {
    for (const Transform* transform : transforms) {
        if (!transform->IsActiveInHierarchy())
            continue;
        if (transform->GetName() == name)
            return &transform->GetObject();
        if (GameObject* below = FindActive(transform->Children(), name))
            return below;
    }
    return nullptr;
}

Ref<GameObject> Wake(GameObject& object) {
    // Taken before waking, because a hook may destroy the object; the caller then gets an empty
    // `Ref`.
    const Ref<GameObject> reference = &object;
    Lifecycle::RefreshActive(object);
    return reference;
}

} // namespace

GameObject::GameObject(std::string name, bool isRect, bool isTemplate) : _name(std::move(name)), _template(isTemplate) {
    // Attached before anything else, which keeps the transform at the front of `_components`.
    _transform = static_cast<Transform*>(&Attach(isRect ? TypeOf<RectTransform>() : TypeOf<Transform>()));
    liveCount += !_template;
}

GameObject::~GameObject() {
    // Each child deletes its own children in turn. The parent's child list is not touched here.
    for (const Transform* child : _transform->_children)
        delete &child->GetObject();
    liveCount -= !_template;
}

Ref<GameObject> GameObject::Create(std::string name, Ref<Transform> parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), false, false));
    return Wake(Lifecycle::Adopt(std::move(object), parent.Get()));
}

Ref<GameObject> GameObject::CreateRect(std::string name, Ref<Transform> parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), true, false));
    return Wake(Lifecycle::Adopt(std::move(object), parent.Get()));
}

Ref<GameObject> GameObject::Find(std::string_view name) {
    return FindActive(Roots(), name);
}

const std::vector<GameObject*>& GameObject::WithTag(std::string_view tag) {
    return Lifecycle::Tagged(tag);
}

const std::vector<Transform*>& GameObject::Roots() {
    return Lifecycle::Roots();
}

int GameObject::LiveCount() {
    return liveCount;
}

std::string GameObject::GetPath() const {
    return _transform->_parent ? _transform->_parent->GetObject().GetPath() + "/" + _name : _name;
}

void GameObject::SetTag(std::string tag) {
    if (tag == _tag)
        return;
    // Tag lists hold active objects only. The old entry must go while `_tag` still names its list;
    // the new one is appended, so a retagged object comes last.
    if (_activeInHierarchy && !_tag.empty())
        std::erase(Lifecycle::Tagged(_tag), this);
    _tag = std::move(tag);
    if (_activeInHierarchy && !_tag.empty())
        Lifecycle::Tagged(_tag).push_back(this);
}

void GameObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active)
        Lifecycle::RefreshActive(*this);
}

RectTransform& GameObject::GetRectTransform() const {
    if (RectTransform* rect = _transform->AsRect())
        return *rect;
    throw NullReference(fmt::format("{} is not part of an interface", GetPath()));
}

Component& GameObject::AddComponent(const TypeInfo& type) {
    Component& component = Attach(type);
    // No loader fills a component added this way, so `OnLoaded` is called here, ahead of any
    // `Awake` that `Sync` may run.
    component.OnLoaded();
    Lifecycle::Sync(component);
    return component;
}

Component& GameObject::Attach(const TypeInfo& type) {
    if (!type.create || !type.IsA(TypeOf<Component>()))
        throw std::logic_error(fmt::format("{} is not a registered component", TypeInfo::NameOf(type.cppType)));
    // The vector holds pointers, so this reference stays valid when a hook adds further components
    // and the vector grows.
    Component& component = *_components.emplace_back(static_cast<Component*>(type.create()));
    component._object = this;
    component._typeInfo = &type;
    return component;
}

// Without `matches` the first hit ends the search. With it, hits are collected and the result is
// always null, which keeps the recursion going through every branch. Pointers are cast to the
// wanted type before becoming `void*`, so callers must cast back to that same type.
void* GameObject::Search(Scope scope, Caster cast, std::vector<void*>* matches) const {
    for (const auto& component : _components) {
        void* match = cast(component.get());
        if (match && !matches)
            return match;
        if (match)
            matches->push_back(match);
    }
    if (scope == Scope::Own)
        return nullptr;
    if (scope == Scope::Above)
        return _transform->_parent ? _transform->_parent->GetObject().Search(scope, cast, matches) : nullptr;
    for (const Transform* child : _transform->_children) {
        // Tests only children: the object the search starts from is searched even when inactive.
        if (scope == Scope::ActiveBelow && !child->IsActiveSelf())
            continue;
        if (void* match = child->GetObject().Search(scope, cast, matches))
            return match;
    }
    return nullptr;
}

Ref<GameObject> Instantiate(const GameObject& source, Ref<Transform> parent) {
    return Wake(Lifecycle::Adopt(TreeBuilder::Clone(source), parent.Get()));
}

Ref<GameObject> Instantiate(const GameObject& source, Vec3 position, Quat rotation, Ref<Transform> parent) {
    GameObject& clone = Lifecycle::Adopt(TreeBuilder::Clone(source), parent.Get());
    // Placed before waking, so `Awake` and `OnEnable` already see the final position and rotation.
    clone.GetTransform().SetPosition(position);
    clone.GetTransform().SetRotation(rotation);
    return Wake(clone);
}

void Destroy(Ref<Object> target) {
    if (target)
        Lifecycle::DestroyLater(target);
}

void DestroyAfter(Ref<Object> target, float seconds) {
    // The callback holds a `Ref`, so if the target is gone by then, `Destroy` finds it empty and
    // does nothing.
    if (target)
        After(target.Get(), seconds, [target] { Destroy(target); });
}

void DestroyImmediate(Ref<Object> target) {
    if (!target)
        return;
    const Ref<Component> component = target.As<Component>();
    GameObject* object = component ? &component->GetObject() : target.As<GameObject>().Get();
    // A null `object` means the target is neither a component nor an object. A transform is
    // refused because its object cannot exist without it.
    if (!object || object->IsTemplate() || target.As<Transform>())
        throw std::logic_error("Only the objects of a scene and their components can be destroyed.");
    if (component)
        Lifecycle::DestroyNow(*component);
    else
        Lifecycle::DestroyNow(std::array{object});
}

// The single instantiations behind the header's `extern template` lines; the two lists have to
// match.
template const Codec& CodecOf<Ref<GameObject>>();
template const Codec& CodecOf<Ref<Transform>>();
template const Codec& CodecOf<std::vector<Ref<GameObject>>>();

} // namespace fh
