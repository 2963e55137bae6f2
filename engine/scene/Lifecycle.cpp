/*
 * Carries objects and their components from adoption through waking, enabling and per-frame hooks
 * to deferred freeing. Flags change first and hooks follow: `UpdateFlags` and `MarkDying` walk a
 * tree and collect components, then `Sync` compares what each one should be with what it is and
 * calls what is due. All of it shares one file-level state, which a reset replaces whole.
 * Destruction goes in stages: mark, run hooks, retire, then park in a list that `FreeDestroyed`
 * empties, so pointers held further up the call stack outlive the hooks.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/Log.h"
#include "engine/core/Reset.h"

namespace fh {
namespace {

/// The running components of one per-frame hook. One that stops leaves a gap, closed before the next walk.
struct HookList {
    // A null entry is a gap. Every other entry's index is mirrored in that component's
    // `_hookSlots`, so stopping needs no search.
    std::vector<Component*> components;
    bool hasGaps = false;
};

struct State {
    std::vector<Transform*> roots;
    std::map<std::string, std::vector<GameObject*>, std::less<>> tagged;
    std::array<HookList, Component::HookCount> hooks;
    std::vector<Ref<Component>> unstarted;
    /// Components whose object's active state just changed. Nested changes stack theirs on top.
    std::vector<Component*> unsynced;
    std::vector<Ref<Object>> doomed;
    std::vector<std::unique_ptr<Object>> destroyed;
    int currentScene = 0;
};

State state;
const OnReset kReset([] { state = {}; });

// Indexed by hook number, so the order here must match the values of `Component::Hook`.
constexpr std::array kHookMethods{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};

} // namespace

std::vector<Transform*>& Lifecycle::Roots() {
    return state.roots;
}

std::vector<GameObject*>& Lifecycle::Tagged(std::string_view tag) {
    const auto found = state.tagged.find(tag);
    // An unknown tag gets an empty list of its own, so the caller can always push to or erase from
    // the result.
    return found != state.tagged.end() ? found->second : state.tagged[std::string(tag)];
}

int& Lifecycle::CurrentScene() {
    return state.currentScene;
}

GameObject& Lifecycle::Adopt(std::unique_ptr<GameObject> tree, Transform* parent) {
    GameObject& object = *tree.release();
    // Only the top object is numbered here. `Scenes` reads the number from roots.
    object._scene = state.currentScene;
    object._transform->Attach(parent);
    return object;
}

void Lifecycle::AnnounceLoaded(GameObject& tree) {
    // Goes by index and reads the size anew each round, so a hook that adds components or children
    // does not break the walk.
    for (std::size_t index = 0; index < tree._components.size(); ++index)
        tree._components[index]->OnLoaded();
    for (std::size_t index = 0; index < tree._transform->_children.size(); ++index)
        AnnounceLoaded(tree._transform->_children[index]->GetObject());
}

void Lifecycle::RefreshActive(std::span<GameObject* const> trees) {
    // Entries from here on belong to this call. If a hook of an outer call with 3 entries lands
    // here again, the inner call starts at 3, handles its own and cuts the list back to 3.
    const std::size_t first = state.unsynced.size();
    for (GameObject* tree : trees)
        UpdateFlags(*tree);
    for (std::size_t index = first; index < state.unsynced.size(); ++index)
        Sync(*state.unsynced[index]);
    state.unsynced.resize(first);
}

void Lifecycle::UpdateFlags(GameObject& object) {
    const Transform* parent = object._transform->_parent;
    const bool active =
        object._activeSelf && !object._template && !object._dying && (!parent || parent->IsActiveInHierarchy());
    // Children depend on this object only through the flag, so if it holds, the walk can stop
    // here.
    if (active == object._activeInHierarchy)
        return;
    object._activeInHierarchy = active;
    if (!object._tag.empty() && active)
        Tagged(object._tag).push_back(&object);
    else if (!object._tag.empty())
        std::erase(Tagged(object._tag), &object);

    // The first is the transform, which has no hooks.
    for (std::size_t index = 1; index < object._components.size(); ++index)
        state.unsynced.push_back(object._components[index].get());
    for (const Transform* child : object._transform->_children)
        UpdateFlags(child->GetObject());
}

// Safe to repeat: a second call finds nothing due. Waking does not ask for `_enabled`, so a
// disabled component of an active object still gets `Awake`, but no `OnEnable`.
void Lifecycle::Sync(Component& component) {
    if (!component._awake && !component._dying && component.IsActiveInHierarchy()) {
        // Set before the call, so that a nested `Sync` from within `Awake` does not wake it twice.
        component._awake = true;
        Guarded([&] { component.Awake(); });
    }
    // Worked out after `Awake`, which may itself have disabled or destroyed the component.
    const bool running = component._enabled && !component._dying && component.IsActiveInHierarchy();
    if (running == component._running)
        return;
    SetRunning(component, running);
    Guarded([&] { running ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::SetRunning(Component& component, bool running) {
    component._running = running;
    // Queued even when not ready: `RunStarts` then drops it, and `QueueStart` brings it back.
    if (running && !component._started)
        state.unstarted.emplace_back(&component);
    for (std::size_t hook = 0; hook < state.hooks.size(); ++hook) {
        // `hooks` has one bit per hook: 5, binary 101, enters the component in lists 0 and 2, for
        // `FixedUpdate` and `LateUpdate`.
        if ((component.GetType().hooks >> hook & 1) == 0)
            continue;
        HookList& list = state.hooks[hook];
        int& slot = component._hookSlots[hook];
        if (running) {
            slot = static_cast<int>(list.components.size());
            list.components.push_back(&component);
        } else {
            // Nulled rather than erased, so that a walk in progress and the slots of the other
            // components keep their indices. A slot of -1 means not listed.
            list.components[static_cast<std::size_t>(std::exchange(slot, -1))] = nullptr;
            list.hasGaps = true;
        }
    }
}

void Lifecycle::QueueStart(Component& component) {
    if (component._running && !component._started)
        state.unstarted.emplace_back(&component);
}

void Lifecycle::RunStarts() {
    // One that is not ready is queued again when it becomes so.
    for (std::size_t index = 0; index < state.unstarted.size(); ++index) {
        Component* component = state.unstarted[index].Get();
        // The flag is set last in the test, so one that is not running or not ready stays
        // unstarted, and one queued twice starts once. Components queued by a `Start` are reached
        // in the same pass.
        if (component && component->_running && component->_ready && !std::exchange(component->_started, true))
            Guarded([&] { component->Start(); });
    }
    state.unstarted.clear();
}

void Lifecycle::RunHook(Component::Hook hook) {
    RunStarts();
    HookList& list = state.hooks[hook];
    // Closing gaps keeps the order but moves entries, so slots are numbered again: {A, null, C}
    // becomes {A, C}, and C's slot goes from 2 to 1.
    if (std::exchange(list.hasGaps, false)) {
        std::erase(list.components, nullptr);
        for (std::size_t index = 0; index < list.components.size(); ++index)
            list.components[index]->_hookSlots[hook] = static_cast<int>(index);
    }
    // The count is fixed up front, so a component enabled by a hook waits for the next walk.
    // Entries are read as they come up, since an earlier hook may have nulled a later one.
    for (std::size_t index = 0, count = list.components.size(); index < count; ++index) {
        if (Component* component = list.components[index]; component && component->_ready)
            Guarded([&] { (component->*kHookMethods[hook])(); });
    }
}

void Lifecycle::DestroyLater(Ref<Object> target) {
    state.doomed.push_back(target);
}

void Lifecycle::MarkDying(GameObject& object, std::vector<Component*>& components) {
    object._dying = true;
    if (std::exchange(object._activeInHierarchy, false) && !object._tag.empty())
        std::erase(Tagged(object._tag), &object);
    for (const auto& component : object._components) {
        // A component already being destroyed on its own is left out, or its hooks would run
        // twice.
        if (!std::exchange(component->_dying, true))
            components.push_back(component.get());
    }
    for (const Transform* child : object._transform->_children)
        MarkDying(child->GetObject(), components);
}

// Expects `_dying` to be set on all of them: `Sync` can then only switch off. Every `OnDisable`
// comes before the first `OnDestroy`, and a component that never woke gets neither.
void Lifecycle::RunDestroyHooks(std::span<Component* const> components) {
    for (Component* component : components)
        Sync(*component);
    for (Component* component : components) {
        if (component->_awake)
            Guarded([&] { component->OnDestroy(); });
    }
}

void Lifecycle::RetireTree(GameObject& object) {
    object.Retire();
    for (const auto& component : object._components)
        component->Retire();
    for (const Transform* child : object._transform->_children)
        RetireTree(child->GetObject());
}

void Lifecycle::DestroyNow(std::span<GameObject* const> trees) {
    std::vector<GameObject*> going;
    std::vector<Component*> components;
    for (GameObject* tree : trees) {
        // Skips a tree listed twice or destroyed again from a hook. A child listed after its
        // parent is already dying and goes with it.
        if (!tree->_dying) {
            going.push_back(tree);
            MarkDying(*tree, components);
        }
    }
    RunDestroyHooks(components);
    for (GameObject* tree : going) {
        // Detached only after the hooks, which still see the whole hierarchy, and before the list
        // below takes ownership.
        tree->_transform->Detach();
        RetireTree(*tree);
        state.destroyed.emplace_back(tree);
    }
}

void Lifecycle::DestroyNow(Component& component) {
    if (std::exchange(component._dying, true))
        return;
    RunDestroyHooks(std::array{&component});
    component.Retire();
    // Looked up after the hooks, which may have added or removed siblings and so shifted its
    // place.
    auto& siblings = component.GetObject()._components;
    const auto owner = std::find_if(siblings.begin(), siblings.end(),
                                    [&](const auto& sibling) { return sibling.get() == &component; });
    state.destroyed.push_back(std::move(*owner));
    siblings.erase(owner);
}

void Lifecycle::DestroyDoomed() {
    // The target is copied out because a destroy hook may queue more and move the vector's
    // storage. What it queues is destroyed in this same pass.
    for (std::size_t index = 0; index < state.doomed.size(); ++index)
        Guarded([target = state.doomed[index]] { DestroyImmediate(target); });
    state.doomed.clear();
}

void Lifecycle::FreeDestroyed() {
    state.destroyed.clear();
}

} // namespace fh
