#pragma once

#include "engine/assets/Markup.h"
#include "engine/scene/GameObject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace fh {

/// Turns the XML of scenes, screens, templates and widgets into objects. docs/content.md describes the format.
/// Templates are loaded as assets: `Assets::Load<GameObject>(address)`.
namespace Templates {

/// The `<Object>` or `<Scene>` with its widgets, parameters and repeats worked in.
Markup Expand(const Markup& source);

/// The copies that an element's `repeat` asks for, or just the element.
std::vector<Markup> Repeated(Markup element);

/// Builds the trees of an expanded `<Object>` or `<Scene>`, asleep and outside the scene.
std::vector<std::unique_ptr<GameObject>> Build(const Markup& expanded, bool asTemplate);

/// Builds one `<Object>` given as text into the current scene and wakes it.
Ref<GameObject> Spawn(std::string_view xml, Ref<Transform> parent = nullptr);

/// Fills in the attributes that an element's `style` names and it does not set itself.
void ApplyStyle(Markup& element);

/// Reads the widget files, and with them the palette, unless that has been done.
void LoadLibrary();

} // namespace Templates

/// Lets an element of its own stand among an object's children, like `<Model use="Goblin"/>`. When a tree is expanded,
/// the element is replaced by what `expand` returns, an `<Object>` whose components and children join the object.
class RegisterElement {
public:
    RegisterElement(std::string tag, Markup (*expand)(const Markup& element));
};

} // namespace fh
