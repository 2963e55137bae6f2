#pragma once

#include "engine/scene/GameObject.h"

#include <span>

namespace fh {

/// Owns the live objects and takes their components through waking, enabling, the frames and destruction.
/// Internal to the scene. An object owns its children; the roots belong to this class.
class Lifecycle {
public:
    /// The scene of roots that outlive scene loads.
    static constexpr int kKeptScene = -1;

    static std::vector<Transform*>& Roots();
    static std::vector<GameObject*>& Tagged(std::string_view tag);
    /// The scene that new roots go with.
    static int& CurrentScene();

    /// Takes a tree that was built asleep into the scene, without waking it yet.
    static GameObject& Adopt(std::unique_ptr<GameObject> tree, Transform* parent);
    /// Tells every component of a new tree that its fields are complete.
    static void AnnounceLoaded(GameObject& tree);
    /// Brings the trees' active state up to date, all of it first, and then calls the hooks that follow from it.
    static void RefreshActive(std::span<GameObject* const> trees);
    static void RefreshActive(GameObject& tree) { RefreshActive(std::array{&tree}); }
    /// Calls whichever of `Awake`, `OnEnable` and `OnDisable` the component is due.
    static void Sync(Component& component);

    /// For a component that became ready: it starts before its next frame, if it is running and has not started.
    static void QueueStart(Component& component);
    static void RunStarts();
    static void RunHook(Component::Hook hook);

    static void DestroyLater(Ref<Object> target);
    /// All destroy hooks run before the first `Ref` goes empty.
    static void DestroyNow(std::span<GameObject* const> trees);
    static void DestroyNow(Component& component);
    static void DestroyDoomed();
    static void FreeDestroyed();

private:
    static void UpdateFlags(GameObject& object);
    static void SetRunning(Component& component, bool running);
    static void MarkDying(GameObject& object, std::vector<Component*>& components);
    static void RunDestroyHooks(std::span<Component* const> components);
    static void RetireTree(GameObject& object);
};

} // namespace fh
