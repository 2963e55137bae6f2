#pragma once

#include "engine/assets/Markup.h"

#include <map>
#include <string>
#include <vector>

namespace fh {

/// A bone with all that its model, and the models that one starts from, say about it.
struct ModelBone {
    ModelBone* Find(std::string_view boneName);
    const ModelBone* Find(std::string_view boneName) const;

    std::string name;
    /// Its attributes, and as children the components and objects that go on its object.
    Markup element;
    std::vector<Markup> shapes;
    std::vector<ModelBone> children;
};

/// A model with its rig, parameters and mirrored bones worked in.
struct Model {
    /// Its element has the model's `scale`, `shadow` and `cheat`, and what goes on the object that includes the model.
    ModelBone root;
    std::vector<Markup> portraits;
};

/// The contents of models/, read when first needed.
namespace ModelLibrary {

/// Every top-level element, by name.
const std::map<std::string, Markup, std::less<>>& Definitions();

/// The model that `element` describes: the one in its `use`, if any, changed by its own parameters and children.
Model Resolve(const Markup& element);

} // namespace ModelLibrary

} // namespace fh
