#pragma once

#include "engine/scene/GameObject.h"
#include "framework/core/reflection/Member.h"

namespace fh {

enum class VisualOperationType {
    Default,
    Flip,
    InverseScaleY,
    InverseScaleXY,
    InverseScaleX,
    ServerDefinedFlip,
    ServerDefinedInverseScaleY,
    TargetDefinedFlip
};

/// Tells tools what to leave out of their views of an object; the game itself reads none of it.
class HideFlags : public Component {
public:
    static void Describe(Type<HideFlags>& type);

    int flags = 0;
};

/// Searches and changes trees of objects.
namespace GameObjectUtils {

using Objects = std::vector<Ref<GameObject>>;

/// The names of tables/layers.json, in layer order.
std::vector<std::string> ObjectLayers();
/// -1 for a name that no layer has.
int NameToLayer(std::string_view layerName);
inline int GetFiltererdLayer(const GameObject& /*go*/, int layer) {
    return layer;
}
void SetLayerByName(GameObject& go, std::string_view layerName);
void SetObjectAndChildrenToLayer(GameObject& go, int layer);
/// Goes down only through objects that match; below the first, those on layer 0 do.
void SetObjectAndChildrenHasLayerToLayer(GameObject& go, int layerTarget, int layerCheck);
void SetObjectAndChildrenToHideFlags(GameObject& go, int flags);

Ref<Transform> FindChildByNameRecursive(Transform& searchIn, std::string_view name, bool includeSelf);
Ref<Transform> FindMaybeCloneChild(const Transform& parent, const std::string& name);
/// "Root>Parent>Name".
std::string GetPathFromRoot(const GameObject& go, bool markInactive);
std::vector<std::string> GetParsedPathFromRoot(std::string_view path);
Ref<GameObject> GetObjectAtPath(std::string_view path);
/// Depth first, each before its own children.
void GetAllChildren(const Transform& parent, Objects& list);
/// Nearest first.
void GetAllParent(const Transform& t, Objects& list);

Ref<GameObject> InstantiateAtTransform(const GameObject& source, Ref<Transform> t, bool applyScale);
void DestroyChildren(Transform& t, bool immediate);
void DestroyAndDetachFromParent(Transform& t);
void FlickerAllCollidersForObject(const GameObject& go);
/// There is no tree view in the game, so this does nothing.
inline void ExpandSelectedInHierarchy(bool /*expand*/) {}
void VarnelVisualOperation(GameObject& go, VisualOperationType op);
void SetGlobalScale(Transform& t, Vec3 scale);

void SetRectTransformToFill(RectTransform& rect, const RectTransform& toFill);
/// Moves `toAdjust`, or else the rectangle, just enough to bring the rectangle and its margins on screen.
void FitRectOnScreen(RectTransform& rect, Ref<Transform> toAdjust = nullptr, Vec2 margins = Vec2(0));
/// Left, right, bottom, top.
Vec4 GetRectExtentsBeyondScreen(const RectTransform& rect);

/// Roughly the bytes that the object's described fields hold. What was counted since the last clearing counts as 0.
int EstimateMonoSizeOfObject(Instance obj, bool clearBefore = true, bool clearAfter = true);

template <class T>
std::vector<Ref<T>> GetAllTaggedComponents(std::string_view tag) {
    std::vector<Ref<T>> components;
    for (const GameObject* object : GameObject::WithTag(tag)) {
        if (const Ref<T> component = object->GetComponent<T>())
            components.push_back(component);
    }
    return components;
}

template <class T>
Ref<T> GetComponentInParentOrAbove(const GameObject& go) {
    const Ref<Transform> parent = go.GetTransform().GetParent();
    return parent ? parent->GetComponentInParent<T>() : nullptr;
}

template <class T>
std::vector<Ref<T>> GetComponentsInChildrenExclusive(const GameObject& go) {
    std::vector<Ref<T>> components = go.GetComponentsInChildren<T>();
    components.erase(components.begin(), components.begin() + std::ssize(go.GetComponents<T>()));
    return components;
}

template <class T>
bool TryGetComponent(const GameObject& go, Ref<T>& component) {
    component = go.GetComponent<T>();
    return static_cast<bool>(component);
}

} // namespace GameObjectUtils

namespace GameObjectExtensions {

/// The component of that class, added if there is none.
Component& TryAddComponent(GameObject& go, const TypeInfo& type);

template <class T>
Ref<T> TryAddComponent(GameObject& go) {
    return static_cast<T*>(&TryAddComponent(go, TypeOf<T>()));
}

inline void SetLayerRecursively(GameObject& go, int layer) {
    GameObjectUtils::SetObjectAndChildrenToLayer(go, layer);
}

inline std::string GetFullPath(const GameObject& go) {
    return go.GetPath();
}

inline bool IsSceneObject(Ref<GameObject> go) {
    return go && !go->IsTemplate();
}

GameObjectUtils::Objects GetParents(const GameObject& go);
/// An object's children together, then those of the last child, and so on back.
GameObjectUtils::Objects GetChildren(const GameObject& go);

template <class T>
bool HasComponentWithAttribute(const Ref<GameObject>& go) {
    return std::ranges::any_of(go->Components(), [](const auto& component) {
        return FindClassAttribute<T>(&component->GetType()) != nullptr;
    });
}

template <class T>
bool HasChildWithAttribute(const GameObject& go) {
    return std::ranges::any_of(GetChildren(go), HasComponentWithAttribute<T>);
}

template <class T>
bool HasParentWithAttribute(const GameObject& go) {
    return std::ranges::any_of(GetParents(go), HasComponentWithAttribute<T>);
}

} // namespace GameObjectExtensions

} // namespace fh
