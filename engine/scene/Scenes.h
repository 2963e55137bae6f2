#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <string>

namespace fh {

enum class SceneLoadMode { Single, Additive };

/// A scene that is loading or loaded.
struct SceneLoad {
    std::string name;
    SceneLoadMode mode = SceneLoadMode::Single;
    /// Stays at 0.9 while activation is held back, and is 1 when done.
    float progress = 0;
    bool allowActivation = true;
    TaskSource<> done;
    int id = 0;
};

/// Loads the files of scenes/. A new scene replaces the old one at the end of a frame; all its objects and fields exist
/// before the first `Awake`, and they wake in the order they are written.
class Scenes {
public:
    static std::shared_ptr<SceneLoad> LoadAsync(std::string name, SceneLoadMode mode = SceneLoadMode::Single);
    /// Loads at once, from outside a frame. Throws `ContentError`.
    static void LoadNow(std::string name);
    /// Destroys the objects of an additive scene at the end of the frame.
    static Task<> UnloadAsync(std::shared_ptr<SceneLoad> scene);

    static const std::string& ActiveName();
    /// Told the name of each scene that went.
    static Signal<std::string>& Unloaded();

    /// Lets the root above `object` outlive its scene.
    static void Keep(const GameObject& object);
    /// Makes everything kept so far go with the current scene after all.
    static void ForgetKept();

    /// For the frame loop.
    static void AdvanceLoads();
    static void DestroyEverything();

private:
    static void Activate(SceneLoad& load);
    static void DestroyRoots(const std::function<bool(int scene)>& goes);
};

} // namespace fh
