/*
 * Finds, relayers, copies, destroys and places objects by walking their transform trees. Layer
 * names come from a table that is read once and shared by the lookups here. Paths written by
 * `GetPathFromRoot` can be split and followed down again by `GetObjectAtPath`, which accepts clone
 * names below the root. The screen functions share one helper that measures how far a rectangle
 * sticks out of the canvas.
 */
#include "framework/core/utilities/GameObjectUtils.h"

#include "engine/assets/Content.h"
#include "engine/core/Text.h"
#include "engine/ui/Screen.h"
#include "engine/world/Collider.h"
#include "framework/core/ZORBehaviour.h"

namespace fh {
namespace {

constexpr std::string_view kCloneSuffix = "(Clone)";

const RegisterType<HideFlags, Component> kHideFlags("HideFlags");

/// By layer; an unused layer has an empty name.
const std::vector<std::string>& ObjectLayerNames() {
    // Read at the first call and kept, so later changes to the table are not seen while the
    // program runs.
    static const auto names = Content::ReadTable<std::vector<std::string>>("tables/layers.json");
    return names;
}

// Gives left, right, bottom and top, each 0 where the rectangle stays inside. The canvas is taken
// to start at (0, 0). On a 1920 by 1080 canvas, a box from (-10, 50) to (100, 1100) gives (10, 0,
// 0, 20).
Vec4 ExtentsBeyondScreen(const Rect& rect) {
    const Vec2 beyond = rect.max - Screen::CanvasSize();
    return glm::max(Vec4(-rect.min.x, beyond.x, -rect.min.y, beyond.y), 0.0f);
}

} // namespace

void HideFlags::Describe(Type<HideFlags>& type) {
    type.Field("flags", &HideFlags::flags);
}

namespace GameObjectUtils {

// Works on a copy with the unused layers dropped, so a position in this list is not a layer
// number. With "A", "" and "B" in the table, "B" is at index 1 here, but `NameToLayer` gives 2.
std::vector<std::string> ObjectLayers() {
    std::vector<std::string> names = ObjectLayerNames();
    std::erase(names, "");
    return names;
}

int NameToLayer(std::string_view layerName) {
    const auto found = std::ranges::find(ObjectLayerNames(), layerName);
    return found == ObjectLayerNames().end() ? -1 : static_cast<int>(found - ObjectLayerNames().begin());
}

void SetLayerByName(GameObject& go, std::string_view layerName) {
    // An empty name would match the first unused layer in the table, so it is turned away before
    // the lookup. An unknown name leaves the object as it was.
    if (!layerName.empty() && NameToLayer(layerName) >= 0)
        go.SetLayer(NameToLayer(layerName));
}

void SetObjectAndChildrenToLayer(GameObject& go, int layer) {
    for (const Ref<Transform>& part : go.GetComponentsInChildren<Transform>(true))
        part->GetObject().SetLayer(layer);
}

void SetObjectAndChildrenHasLayerToLayer(GameObject& go, int layerTarget, int layerCheck) {
    if (go.GetLayer() != layerCheck)
        return;
    go.SetLayer(layerTarget);
    for (const Transform* child : go.GetTransform().Children())
        SetObjectAndChildrenHasLayerToLayer(child->GetObject(), layerTarget, 0);
}

// Reuses a `HideFlags` that an object already has, so calling this again overwrites the flags
// instead of adding more components.
void SetObjectAndChildrenToHideFlags(GameObject& go, int flags) {
    for (const Ref<Transform>& part : go.GetComponentsInChildren<Transform>(true))
        GameObjectExtensions::TryAddComponent<HideFlags>(part->GetObject())->flags = flags;
}

// Asks `Find` at each level before going deeper, and stops at the first match. Children are passed
// with `includeSelf` false, which leaves a match on the child itself to its parent's `Find`.
Ref<Transform> FindChildByNameRecursive(Transform& searchIn, std::string_view name, bool includeSelf) {
    Ref<Transform> found = includeSelf && searchIn.GetName() == name ? &searchIn : searchIn.Find(name);
    for (int index = 0; !found && index < searchIn.ChildCount(); ++index)
        found = FindChildByNameRecursive(searchIn.GetChild(index), name, false);
    return found;
}

// Tries the exact name first, then the name with the suffix added, then with it removed. "Lamp"
// can thus find "Lamp(Clone)", and "Lamp(Clone)" can find "Lamp". Null if none fits.
Ref<Transform> FindMaybeCloneChild(const Transform& parent, const std::string& name) {
    for (const std::string& candidate :
         {name, name + std::string(kCloneSuffix), Text::ReplaceAll(name, kCloneSuffix, "")}) {
        if (const Ref<Transform> child = parent.Find(candidate))
            return child;
    }
    return nullptr;
}

// Builds the parent's path first and appends this name. Each object is marked by its own switch,
// not its parents', as in "Root>Panel *INACTIVE*>Icon". Pass false for a path meant for
// `GetObjectAtPath`, which would take the mark as part of the name.
std::string GetPathFromRoot(const GameObject& go, bool markInactive) {
    const Ref<Transform> parent = go.GetTransform().GetParent();
    return (parent ? GetPathFromRoot(parent->GetObject(), markInactive) + ">" : "") + go.GetName() +
           (markInactive && !go.IsActiveSelf() ? " *INACTIVE*" : "");
}

std::vector<std::string> GetParsedPathFromRoot(std::string_view path) {
    const std::vector<std::string_view> parts = Text::Split(path, ">");
    return {parts.begin(), parts.end()};
}

// The root's name must match exactly; only the steps below it allow for the clone suffix. If a
// path breaks off under one root, the next root of that name is tried. Within a root each step
// keeps the first child found and does not go back to try a sibling.
Ref<GameObject> GetObjectAtPath(std::string_view path) {
    const std::vector<std::string> parts = GetParsedPathFromRoot(path);
    for (Transform* root : GameObject::Roots()) {
        Ref<Transform> found = !parts.empty() && root->GetName() == parts.front() ? root : nullptr;
        for (std::size_t index = 1; found && index < parts.size(); ++index)
            found = FindMaybeCloneChild(*found, parts[index]);
        if (found)
            return &found->GetObject();
    }
    return nullptr;
}

// Appends to `list` without clearing it, so several trees can be gathered in one list. `parent`
// itself is not added.
void GetAllChildren(const Transform& parent, Objects& list) {
    for (const Transform* child : parent.Children()) {
        list.emplace_back(&child->GetObject());
        GetAllChildren(*child, list);
    }
}

void GetAllParent(const Transform& t, Objects& list) {
    for (Ref<Transform> above = t.GetParent(); above; above = above->GetParent())
        list.emplace_back(&above->GetObject());
}

// Without a transform, `applyScale` has no effect. With one, its world position and rotation are
// used but its local scale, so scaling by its parents is not carried over.
Ref<GameObject> InstantiateAtTransform(const GameObject& source, Ref<Transform> t, bool applyScale) {
    if (!t)
        return Instantiate(source);
    const Ref<GameObject> copy = Instantiate(source, t->GetPosition(), t->GetRotation());
    if (applyScale)
        copy->GetTransform().SetLocalScale(t->GetLocalScale());
    return copy;
}

// Takes the last child each round and reads the count anew. If that child is still last
// afterwards, the loop ends, since the count might never reach zero; the children before it then
// stay.
void DestroyChildren(Transform& t, bool immediate) {
    while (t.ChildCount() > 0) {
        Transform& last = t.GetChild(t.ChildCount() - 1);
        if (immediate)
            DestroyImmediate(&last.GetObject());
        else
            DestroyAndDetachFromParent(last);
        // One that is being destroyed already stays where it is.
        if (t.ChildCount() > 0 && t.Children().back() == &last)
            return;
    }
}

void DestroyAndDetachFromParent(Transform& t) {
    // Detaching first takes the object off its parent's list at once, which is what lets
    // `DestroyChildren` move on to the next child.
    t.SetParent(nullptr);
    ZORBehaviour::ZORDestroy(&t.GetObject());
}

void FlickerAllCollidersForObject(const GameObject& go) {
    for (const Ref<Collider>& collider : go.GetComponentsInChildren<Collider>()) {
        // The former state is put back, so a collider that was disabled stays disabled.
        const bool wasEnabled = collider->IsEnabled();
        collider->SetEnabled(false);
        collider->SetEnabled(wasEnabled);
    }
}

// `Default` resets the local rotation, while `Flip` sets the world rotation. The inverse cases
// write -1 to their axes instead of negating them, so repeating one does not undo it. Values
// without a case change nothing.
void VarnelVisualOperation(GameObject& go, VisualOperationType op) {
    Transform& transform = go.GetTransform();
    const Vec3 scale = transform.GetLocalScale();
    switch (op) {
    case VisualOperationType::Default:
        return transform.SetLocalRotation(kNoRotation);
    case VisualOperationType::Flip:
        return transform.SetRotation(FromEuler({0, 0, 180}));
    case VisualOperationType::InverseScaleY:
        return transform.SetLocalScale({scale.x, -1, scale.z});
    case VisualOperationType::InverseScaleXY:
        return transform.SetLocalScale({-1, -1, scale.z});
    case VisualOperationType::InverseScaleX:
        return transform.SetLocalScale({-1, scale.y, scale.z});
    default:
        return;
    }
}

void SetGlobalScale(Transform& t, Vec3 scale) {
    // With a local scale of 1, the world scale is what the parents contribute. Under parents that
    // scale by 2, a wanted 6 becomes a local 3. The parents' scale must not be zero on any axis.
    t.SetLocalScale(Vec3(1));
    t.SetLocalScale(scale / t.GetWorldScale());
}

void SetRectTransformToFill(RectTransform& rect, const RectTransform& toFill) {
    rect.SetAnchors(Vec2(0), Vec2(1));
    rect.SetPosition(toFill.GetPosition());
    rect.SetOffsets(Vec2(0), Vec2(0));
}

void FitRectOnScreen(RectTransform& rect, Ref<Transform> toAdjust, Vec2 margins) {
    const Rect box = rect.GetWorldRect();
    const Vec4 beyond = ExtentsBeyondScreen({box.min - margins, box.max + margins});
    // Overhang on the right or top moves the box back by that amount; otherwise overhang on the
    // left or bottom moves it forward. 30 too far right gives -30, and 12 too far left gives +12.
    // If both sides stick out, the right and the top decide.
    const Vec3 shift(beyond.y > 0 ? -beyond.y : beyond.x, beyond.w > 0 ? -beyond.w : beyond.z, 0);
    Transform& moved = toAdjust ? *toAdjust : rect;
    moved.SetPosition(moved.GetPosition() + shift);
}

Vec4 GetRectExtentsBeyondScreen(const RectTransform& rect) {
    return ExtentsBeyondScreen(rect.GetWorldRect());
}

} // namespace GameObjectUtils

namespace GameObjectExtensions {

// A component of a derived class also counts as present, and the first match in component order is
// returned.
Component& TryAddComponent(GameObject& go, const TypeInfo& type) {
    for (const auto& component : go.Components()) {
        if (component->GetType().IsA(type))
            return *component;
    }
    return go.AddComponent(type);
}

GameObjectUtils::Objects GetParents(const GameObject& go) {
    GameObjectUtils::Objects parents;
    GameObjectUtils::GetAllParent(go.GetTransform(), parents);
    return parents;
}

// Uses a stack of its own instead of recursion. If A holds B and C, B holds D and C holds E, the
// result is B, C, E, D, where `GetAllChildren` gives B, D, C, E. `go` itself is left out.
GameObjectUtils::Objects GetChildren(const GameObject& go) {
    GameObjectUtils::Objects children;
    for (std::vector<const Transform*> stack{&go.GetTransform()}; !stack.empty();) {
        const Transform* parent = stack.back();
        stack.pop_back();
        for (const Transform* child : parent->Children()) {
            children.emplace_back(&child->GetObject());
            stack.push_back(child);
        }
    }
    return children;
}

} // namespace GameObjectExtensions
} // namespace fh
