#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Type.h"

#include <array>
#include <string>
#include <vector>

namespace fh {

class ContentCheck;
class GameObject;
class RectTransform;
class Transform;

/// One piece of behaviour or data on an object. Include "engine/scene/GameObject.h" to use it.
///
/// `Awake` runs when the object is first active (inside `Instantiate` or `AddComponent` if it is so then), followed by
/// `OnEnable`; `Start` runs before the component's first frame. `OnDestroy` runs only for one that woke. A component
/// that is not ready gets no `Start`, per-frame or application hook until it is; docs/architecture.md has the order.
class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    GameObject& GetObject() const { return *_object; }
    Transform& GetTransform() const;
    /// Throws unless the object is part of an interface.
    RectTransform& GetRectTransform() const;
    const TypeInfo& GetType() const { return *_typeInfo; }

    // Shortcuts to the component's object.
    const std::string& GetName() const;
    void SetActive(bool active) const;
    bool IsActiveSelf() const;
    bool IsActiveInHierarchy() const;
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }
    /// False while it waits for what its hooks rely on, as a behaviour waits for its injected services.
    bool IsReady() const { return _ready; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    /// Runs once the fields of the whole tree are loaded or cloned, before any `Awake`; in templates too.
    virtual void OnLoaded() {}
    /// Checks the authored fields (ids, addresses, keys, list sizes) of a component that is not awake.
    virtual void Validate(ContentCheck& /*check*/) const {}

    /// The per-frame hooks, as bit numbers of `TypeInfo::hooks`. Only classes that override one are called for it.
    enum Hook { FixedUpdateHook, UpdateHook, LateUpdateHook, HookCount };

    template <class T>
    static constexpr unsigned HooksOf() {
        using Inherited = void (Component::*)();
        const bool fixed = !requires {
            { &T::FixedUpdate } -> std::same_as<Inherited>;
        };
        const bool update = !requires {
            { &T::Update } -> std::same_as<Inherited>;
        };
        const bool late = !requires {
            { &T::LateUpdate } -> std::same_as<Inherited>;
        };
        return fixed << FixedUpdateHook | update << UpdateHook | late << LateUpdateHook;
    }

protected:
    /// The one guard of the hooks that need something first: until `ready`, the frame loop passes the component by.
    void SetReady(bool ready);

private:
    friend class GameObject;
    friend class Lifecycle;

    GameObject* _object = nullptr;
    const TypeInfo* _typeInfo = nullptr;
    /// Its place in each per-frame list, or -1.
    std::array<int, HookCount> _hookSlots{-1, -1, -1};
    bool _enabled = true;
    bool _ready = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
};

} // namespace fh
