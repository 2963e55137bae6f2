#pragma once

#include "engine/assets/Markup.h"
#include "engine/scene/GameObject.h"

namespace fh {

/// Makes trees of objects that are asleep and outside the scene, from markup or from another tree.
/// All objects and components exist before the first field is filled, so references may point anywhere in the tree.
class TreeBuilder {
public:
    static std::vector<std::unique_ptr<GameObject>> Build(const Markup& expanded, bool asTemplate);
    static std::unique_ptr<GameObject> Clone(const GameObject& source);

private:
    std::unique_ptr<GameObject> Create(const Markup& element, Transform* parent, bool asTemplate);
    void AddComponent(const Markup& element, GameObject& object);
    std::unique_ptr<GameObject> CreateLike(const GameObject& source);
    static void AddChild(GameObject& parent, std::unique_ptr<GameObject> child);

    std::vector<std::pair<Component*, const Markup*>> _unread;
    std::vector<std::pair<Component*, const Component*>> _uncopied;
    std::unordered_map<const Object*, Object*> _clones;
};

} // namespace fh
