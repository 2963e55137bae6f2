/*
 * Queues scene loads and swaps trees of objects when one is activated. `AdvanceLoads` works on the
 * front of the queue only, and `Activate` builds the new trees, clears the old ones if the mode
 * asks for it, then adopts and wakes the new. Each root carries its scene's number, so replacing,
 * unloading and keeping all come down to comparing or changing that number.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Log.h"
#include "engine/core/Reset.h"
#include "engine/core/Wait.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Templates.h"

namespace fh {
namespace {

constexpr float kReadyToActivate = 0.9f;

struct State {
    std::deque<std::shared_ptr<SceneLoad>> loads;
    std::string activeName;
    Signal<std::string> unloaded;
    int lastId = 0;
};

State state;
const OnReset kReset([] { state = {}; });

} // namespace

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name, SceneLoadMode mode) {
    return state.loads.emplace_back(std::make_shared<SceneLoad>(SceneLoad{std::move(name), mode}));
}

void Scenes::LoadNow(std::string name) {
    SceneLoad load{std::move(name)};
    Activate(load);
}

Task<> Scenes::UnloadAsync(std::shared_ptr<SceneLoad> scene) {
    // The number is known only once the load is done: `Activate` sets `id` before it completes
    // `done`.
    co_await scene->done.GetTask();
    co_await EndOfFrame();
    DestroyRoots([id = scene->id](int other) { return other == id; });
    state.unloaded.Invoke(scene->name);
}

const std::string& Scenes::ActiveName() {
    return state.activeName;
}

Signal<std::string>& Scenes::Unloaded() {
    return state.unloaded;
}

void Scenes::Keep(const GameObject& object) {
    const Transform* root = &object.GetTransform();
    while (root->GetParent())
        root = root->GetParent().Get();
    // The number is changed on the root alone, as `DestroyRoots` looks at nothing below it.
    root->GetObject()._scene = Lifecycle::kKeptScene;
}

void Scenes::ForgetKept() {
    for (const Transform* root : Lifecycle::Roots()) {
        if (root->GetObject()._scene == Lifecycle::kKeptScene)
            root->GetObject()._scene = Lifecycle::CurrentScene();
    }
}

void Scenes::AdvanceLoads() {
    if (state.loads.empty())
        return;
    const std::shared_ptr<SceneLoad> load = state.loads.front();
    // Takes at least two calls: the first lifts progress from 0 to 0.9 and returns, and a later
    // one goes on if activation is allowed. A load held back also holds up those behind it.
    if (std::exchange(load->progress, kReadyToActivate) < kReadyToActivate || !load->allowActivation)
        return;
    // Taken off before activation, so a scene that fails is not tried again. The local pointer
    // keeps it alive.
    state.loads.pop_front();
    try {
        Activate(*load);
    } catch (...) {
        Log::Exception(std::current_exception());
        load->done.SetError(std::make_exception_ptr(OperationCancelled()));
    }
}

void Scenes::DestroyEverything() {
    DestroyRoots([](int) { return true; });
}

void Scenes::Activate(SceneLoad& load) {
    // Built first, so that a broken file leaves the old scene standing.
    auto trees = Templates::Build(Templates::Expand(Markup::ReadFile(fmt::format("scenes/{}.xml", load.name))), false);
    load.id = ++state.lastId;
    if (load.mode == SceneLoadMode::Single) {
        // The current scene changes only afterwards, so objects that a destroy hook adopts still
        // get the old number and are swept up too.
        DestroyRoots([](int scene) { return scene != Lifecycle::kKeptScene; });
        Lifecycle::CurrentScene() = load.id;
        if (const std::string old = std::exchange(state.activeName, load.name); !old.empty())
            state.unloaded.Invoke(old);
    }

    std::vector<GameObject*> roots;
    for (auto& tree : trees) {
        roots.push_back(&Lifecycle::Adopt(std::move(tree), nullptr));
        // `Adopt` gave it the current scene's number. An additive scene needs its own, or
        // `UnloadAsync` would not find its roots.
        roots.back()->_scene = load.id;
    }
    Lifecycle::RefreshActive(roots);
    load.progress = 1;
    load.done.SetResult();
}

void Scenes::DestroyRoots(const std::function<bool(int scene)>& goes) {
    // A destroy hook may make new roots.
    while (true) {
        // Gathered before any is destroyed, because `DestroyNow` detaches roots and runs hooks,
        // which can change the list being walked.
        std::vector<GameObject*> roots;
        for (const Transform* root : Lifecycle::Roots()) {
            if (goes(root->GetObject()._scene))
                roots.push_back(&root->GetObject());
        }
        if (roots.empty())
            return;
        Lifecycle::DestroyNow(roots);
    }
}

} // namespace fh
