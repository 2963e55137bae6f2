#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fh {

/// A node of the scene: a name, a transform and components. A template is a tree of them that never wakes.
class GameObject final : public Object {
public:
    ~GameObject() override;

    /// A new active object in the current scene.
    static Ref<GameObject> Create(std::string name, Ref<Transform> parent = nullptr);
    /// The same with a `RectTransform`.
    static Ref<GameObject> CreateRect(std::string name, Ref<Transform> parent = nullptr);

    /// The first active object of that name.
    static Ref<GameObject> Find(std::string_view name);
    /// The active objects with that tag, in the order they became active. Copy it before a loop that changes them.
    static const std::vector<GameObject*>& WithTag(std::string_view tag);
    /// The roots of the loaded scenes, kept objects included.
    static const std::vector<Transform*>& Roots();
    /// How many objects exist, templates aside.
    static int LiveCount();

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "Root/Parent/Name".
    std::string GetPath() const;
    const std::string& GetTag() const { return _tag; }
    void SetTag(std::string tag);
    int GetLayer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    bool IsTemplate() const { return _template; }

    Transform& GetTransform() const { return *_transform; }
    RectTransform& GetRectTransform() const;

    /// The transform first, then the others in the order they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    Component& AddComponent(const TypeInfo& type);

    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(TypeOf<T>()));
    }

    /// `T` may be a base class or an interface.
    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(Search(Scope::Own, &Cast<T>));
    }
    /// Looks at this object first, then depth first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(Search(includeInactive ? Scope::AllBelow : Scope::ActiveBelow, &Cast<T>));
    }
    /// Looks at this object first.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return static_cast<T*>(Search(Scope::Above, &Cast<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Collect<T>(Scope::Own);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return Collect<T>(includeInactive ? Scope::AllBelow : Scope::ActiveBelow);
    }

private:
    friend class Lifecycle;
    friend class Scenes;
    friend class TreeBuilder;
    friend class Transform;

    enum class Scope { Own, ActiveBelow, AllBelow, Above };
    using Caster = void* (*)(Component*);

    GameObject(std::string name, bool isRect, bool isTemplate);

    template <class T>
    static void* Cast(Component* component) {
        return dynamic_cast<T*>(component);
    }

    template <class T>
    std::vector<Ref<T>> Collect(Scope scope) const {
        std::vector<void*> matches;
        Search(scope, &Cast<T>, &matches);
        std::vector<Ref<T>> found;
        for (void* match : matches)
            found.emplace_back(static_cast<T*>(match));
        return found;
    }

    /// Returns the first match, or appends them all to `matches` when that is given.
    void* Search(Scope scope, Caster cast, std::vector<void*>* matches = nullptr) const;
    /// Adds a component without waking it.
    Component& Attach(const TypeInfo& type);

    std::string _name;
    std::string _tag;
    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    int _layer = 0;
    /// Of a root: the scene it goes with.
    int _scene = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _template = false;
    bool _dying = false;
};

/// Clones a template or a live object, with references inside the tree pointing at the clones, and wakes the clone
/// if it is active. It keeps the name and the local placement of its source.
Ref<GameObject> Instantiate(const GameObject& source, Ref<Transform> parent = nullptr);
Ref<GameObject> Instantiate(const GameObject& source, Vec3 position, Quat rotation, Ref<Transform> parent = nullptr);

/// Clones the component's whole object and returns the clone's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& source, Ref<Transform> parent = nullptr) {
    return Instantiate(source.GetObject(), parent)->template GetComponent<T>();
}

/// Destroys an object with all below it, or one component, at the end of the frame. Nothing for an empty `Ref`.
void Destroy(Ref<Object> target);
void DestroyAfter(Ref<Object> target, float seconds);
/// Runs the destroy hooks and empties the `Ref`s now. The memory still lasts until the end of the frame.
void DestroyImmediate(Ref<Object> target);

/// The components of that type on the objects of the loaded scenes, in tree order.
template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
    std::vector<Ref<T>> found;
    for (const Transform* root : GameObject::Roots()) {
        if (!includeInactive && !root->IsActiveSelf())
            continue;
        for (const Ref<T>& component : root->GetComponentsInChildren<T>(includeInactive))
            found.push_back(component);
    }
    return found;
}

template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
    const std::vector<Ref<T>> found = FindObjectsOfType<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

inline Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

template <class T>
Ref<T> Component::GetComponent() const {
    return _object->GetComponent<T>();
}

template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return _object->GetComponentInChildren<T>(includeInactive);
}

template <class T>
Ref<T> Component::GetComponentInParent() const {
    return _object->GetComponentInParent<T>();
}

template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    return _object->GetComponents<T>();
}

template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return _object->GetComponentsInChildren<T>(includeInactive);
}

extern template const Codec& CodecOf<Ref<GameObject>>();
extern template const Codec& CodecOf<Ref<Transform>>();
extern template const Codec& CodecOf<std::vector<Ref<GameObject>>>();

} // namespace fh
