#pragma once

#include "engine/assets/AssetResolver.h"
#include "engine/scene/GameObject.h"

#include <span>

namespace fh {

/// Resolves the names in a component's fields among the objects of its file, the nearest first.
class TreeResolver : public AssetResolver {
public:
    TreeResolver(GameObject& origin, std::span<const std::unique_ptr<GameObject>> roots)
        : _origin(origin.GetTransform()), _roots(roots) {}

    void Resolve(std::string_view name, const ReferenceCodec& codec, void* reference) override;
    MethodCall ResolveCall(std::string_view text) override;
    std::vector<std::string> Expand(std::string_view name) override;

private:
    using Test = std::function<bool(const Transform&)>;

    Transform* Nearest(const Test& test) const;
    Transform& Find(std::string_view path) const;
    Transform* FindFirstStep(std::string_view step) const;
    Component& FindCallee(std::string_view path, std::string_view className) const;

    Transform& _origin;
    std::span<const std::unique_ptr<GameObject>> _roots;
    /// What `Expand` found, named "#index", since siblings may share a name.
    std::vector<Transform*> _expanded;
};

} // namespace fh
